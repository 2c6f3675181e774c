// The cue of a gesture: a disc that comes down the right lane, jumps to the middle, and there shows
// a dancing silhouette that fills up with the player's meter.
#include <algorithm>

#include "game/dance/dance_manager.h"
#include "game/display/sprites.h"

namespace GLMRGame {
namespace {

using qorMath::vector3;

constexpr float kMiddle = 0.5f;
constexpr float kBadgeScale = 0.6f;  // Of the silhouette on a travelling disc.
constexpr float kFigureLift = 0.01f;
constexpr float kLiftPerGrowth = 0.25f;
constexpr float kPopSeconds = 0.2f;  // Both in and out.
constexpr float kPopOutScale = 5.0f;
constexpr float kDancingFramesPerSecond = 10.0f;
constexpr float kPopOutFramesPerSecond = 15.0f;

// The height of the gesture's name.
constexpr float kSoloNameY = 0.5f;
constexpr float kNameY[MAX_PLAYERS] = {0.58f, 0.4f};

class GestureCue : private DanceTextures {
 public:
  GestureCue(Sex sex, eGesture gesture, Players player, float pulseGrowth)
      : m_data(g_GestureTextureData[sex][gesture]),
        m_disc(m_GestureTexture[gesture]),
        m_outlines(m_GestureEmptyAnim[sex][gesture]),
        m_fills(m_GestureFullAnim[sex][gesture]),
        m_player(player),
        m_pulseGrowth(pulseGrowth) {}

  int StillFrame() const { return m_data.stillFrame; }

  // `age` is the time since the gesture began.
  int FrameAt(float age, float framesPerSecond, int firstFrame) const {
    const int frame = firstFrame + static_cast<int>(framesPerSecond * (age - kPopSeconds)) + 1;
    return (frame % m_data.frames + m_data.frames) % m_data.frames;
  }

  void DrawDisc(const vector3& at, float growth = 0.0f) const {
    DrawCentred(m_disc, at, 1.0f, growth);
  }

  // The small, pulsing form that travels on the lane.
  void DrawBadge(const vector3& at, int frame) const {
    DrawDisc(at, m_pulseGrowth);
    DrawCentred(m_outlines[frame], Lowered(at, -kFigureLift), kBadgeScale, m_pulseGrowth,
                {.x = m_data.mirrored});
  }

  // While the gesture runs, a second badge comes down the lane to show when it will end.
  void DrawGestureEnd(const vector3& tail, int frame) const { DrawBadge(tail, frame); }

  void DrawOutline(const vector3& disc, int frame, float scale) const {
    DrawCentred(m_outlines[frame], FigureCentre(disc, frame, scale), scale, 0.0f,
                {.x = m_data.mirrored});
  }

  // The lowest part of the filled figure, over the full-sized outline.
  void DrawFill(const vector3& disc, int frame, float meter) const {
    const ScreenSize size = TextureScreenSize(m_fills[frame]);
    const vector3 centre = FigureCentre(disc, frame, 1.0f);
    const float empty = 1.0f - meter;
    const float u = m_data.mirrored ? 1.0f : 0.0f;
    qorGlSetTexture(m_fills[frame]);
    qorGlDrawSpriteCUV(centre.x, centre.y + 0.5f * empty * size.h, 0.0f, size.w, meter * size.h, u,
                       empty, 1.0f - u, 1.0f);
  }

 private:
  // As the figure outgrows its disc it moves away from the screen's edge.
  vector3 FigureCentre(const vector3& disc, int frame, float scale) const {
    const float height = TextureScreenSize(m_outlines[frame]).h;
    const float shift = (scale - kBadgeScale) * kLiftPerGrowth * height;
    return Lowered(disc, -kFigureLift - Downwards(m_player) * shift);
  }

  const GestureTextureData& m_data;
  TextureHandle m_disc;
  const TextureHandle* m_outlines;
  const TextureHandle* m_fills;
  Players m_player;
  float m_pulseGrowth;
};

}  // namespace

void DanceManager::DrawGesture(const Note& note, Players player, eGesture gesture) const {
  const GestureCue cue(m_Sex[player], gesture, player, kNotePulseGrowth * m_fHudPulse);
  const GLMRDance& chart = *m_Dance[player];
  const vector3 head = Lowered(chart.m_HeadPos[note.m_iIndex], SlideOffset(player));
  const vector3 middle(kMiddle, head.y);
  const float age = m_fClock - note.m_fTime;

  if (note.m_bJudged) {
    const float gone = (age - note.m_fDuration) / kPopSeconds;
    if (gone >= 1.0f) return;
    const ScopedColor color(WithAlpha(kOpaqueWhite, 1.0f - gone));
    cue.DrawDisc(middle);
    cue.DrawOutline(middle, cue.FrameAt(age, kPopOutFramesPerSecond, 0), kPopOutScale * gone);
    return;
  }
  if (age < 0.0f) {
    cue.DrawBadge(head, cue.StillFrame());
    return;
  }

  const int frame = cue.FrameAt(age, kDancingFramesPerSecond, cue.StillFrame());
  cue.DrawDisc(middle);
  cue.DrawGestureEnd(Lowered(chart.m_TailPos[note.m_iIndex], SlideOffset(player)), frame);
  if (age < kPopSeconds) {
    cue.DrawOutline(middle, cue.StillFrame(), age / kPopSeconds);
    return;
  }
  cue.DrawOutline(middle, frame, 1.0f);
  cue.DrawFill(middle, frame, m_fGestureMeter[player]);
  const float nameY = NumPlayers() == MAX_PLAYERS ? kNameY[player] : kSoloNameY;
  DrawCentred(m_GestureText[gesture], {kMiddle, nameY});
}

}  // namespace GLMRGame
