/*
 * Keeps four stacks of matrices and derives from their tops what the display draws with. The
 * operations change the top of the stack that g_mode selects, but drawing sees none of it until
 * qorGlUpdateMatrix joins the tops, sends a changed projection to the display and stores the view
 * and model product in g_transform. Sprites load that product through qorGlLoadCurrentMatrix as
 * they are drawn.
 */
#include "engine/gfx/matrices.h"

#include <array>

#include "engine/debug/assert.h"
#include "engine/gfx/qor_gl.h"
#include "platform/display.h"

namespace {

constexpr int kStackCount = 4;
constexpr int kProjectionDepth = 2;
constexpr int kTransformDepth = 32;

struct MatrixStack {
  Mtx& Top() { return matrices[top]; }

  std::array<Mtx, kTransformDepth> matrices;
  int top;
};

std::array<MatrixStack, kStackCount> g_stacks;
int g_mode = MatrixMode::kModel;
bool g_projectionChanged = false;
Mtx g_transform = MTXIdentity();

bool InProjectionMode() { return g_mode <= MatrixMode::kProjection; }

// The current stack, for a caller that is about to change its top.
MatrixStack& ChangeStack() {
  if (InProjectionMode()) g_projectionChanged = true;
  return g_stacks[g_mode];
}

void Multiply(const Mtx& matrix) {
  Mtx& top = ChangeStack().Top();
  // The new matrix goes on the right, so it acts on vertices before those already there: after a
  // translate and then a scale, a sprite is scaled first and moved second.
  top = MTXConcat(top, matrix);
}

}  // namespace

void qorGlResetMatrices() {
  // The loop runs on g_mode itself because qorGlLoadIdentity acts on the current stack. It ends at
  // 4, which is no stack, so a mode must be selected afterwards.
  for (g_mode = 0; g_mode < kStackCount; ++g_mode) {
    g_stacks[g_mode].top = 0;
    qorGlLoadIdentity();
  }
  g_mode = MatrixMode::kModel;
}

void qorGlMatrixMode(int mode) {
  if (QOR_ASSERT(mode >= 0 && mode < kStackCount)) g_mode = mode;
}

int qorGlGetMatrixMode() { return g_mode; }

void qorGlPushMatrix() {
  MatrixStack& stack = g_stacks[g_mode];
  const int depth = InProjectionMode() ? kProjectionDepth : kTransformDepth;
  if (!QOR_ASSERT(stack.top + 1 < depth)) return;
  stack.matrices[stack.top + 1] = stack.Top();
  ++stack.top;
}

void qorGlPopMatrix() {
  // A pop can uncover a different projection, so it counts as a change; a push only copies the top
  // and does not.
  MatrixStack& stack = ChangeStack();
  if (QOR_ASSERT(stack.top > 0)) --stack.top;
  qorGlUpdateMatrix();
}

void qorGlLoadIdentity() { ChangeStack().Top() = MTXIdentity(); }
void qorGlTranslate(float x, float y, float z) { Multiply(MTXTrans(x, y, z)); }
void qorGlRotateZ(float radians) { Multiply(MTXRotZ(radians)); }
void qorGlScaleXYZ(float x, float y, float z) { Multiply(MTXScale(x, y, z)); }
void qorGlScaleXY(float x, float y) { qorGlScaleXYZ(x, y, 1.0f); }
void qorGlScale(float scale) { qorGlScaleXY(scale, scale); }

void qorGlOrtho(float left, float right, float bottom, float top, float near, float far) {
  if (QOR_ASSERT(InProjectionMode())) Multiply(MTXOrtho(left, right, bottom, top, near, far));
}

void qorGlUpdateMatrix() {
  using namespace MatrixMode;
  if (g_projectionChanged) {
    GXSetProjection(MTXConcat(g_stacks[kOuterProjection].Top(), g_stacks[kProjection].Top()));
    g_projectionChanged = false;
  }
  g_transform = MTXConcat(g_stacks[kView].Top(), g_stacks[kModel].Top());
}

void qorGlLoadCurrentMatrix() { GXLoadPosMtxImm(g_transform); }
