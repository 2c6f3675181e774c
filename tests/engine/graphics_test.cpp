/*
 * Draws through the game's graphics calls and checks single pixels of the result. DrawFrame and
 * Draw record a frame's calls in a display list and show it, and Draw also returns a screenshot.
 * Positions are fractions of the screen from its top left corner, and packed colours are red,
 * green, blue, alpha from the highest byte down. Bound texture, blend mode and tint are state that
 * outlasts a call, so the order of the calls inside a frame matters.
 */
#include "engine/app/frame.h"
#include "engine/gfx/drawing.h"
#include "engine/math/math.h"
#include "engine/memory/heaps.h"
#include "platform/display.h"
#include "platform/display/video_texture.h"
#include "tests/support/screen.h"

namespace test {
namespace {

using formats::Image;

class Graphics : public GraphicsTest {
 protected:
  static TextureHandle Load(const std::string& file) {
    return qorGlLoadTexture(file.data(), file.size());
  }

  // Red, green above; blue, white below.
  static TextureHandle LoadQuarters() {
    Image image(64, 64);
    const formats::Pixel colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}},
                                          {{0, 0, 255, 255}, {255, 255, 255, 255}}};
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) image.At(x, y) = colours[y / 32][x / 32];
    }
    return Load(TextureFile(image));
  }

  // Makes a 16 by 16 frame from 512 bytes: 256 of luma, then 256 of 128, the neutral value, which
  // serve as both chroma planes. The plane pointers are raw, so the frame also carries the shared
  // pointer that keeps the bytes alive.
  static platform::VideoFrame GreyFrame(uint8_t luma) {
    constexpr int kSide = 16;
    auto bytes = std::make_shared<std::vector<uint8_t>>(2 * kSide * kSide, 128);
    std::fill_n(bytes->begin(), kSide * kSide, luma);
    const uint8_t* chroma = bytes->data() + kSide * kSide;
    return {kSide, kSide, {bytes->data(), chroma, chroma}, {kSide, kSide, kSide}, bytes};
  }
};

TEST_F(Graphics, BlendModesCombineSourceAndDestination) {
  // Worked for red, 100 over 200: kAlpha gives 100 * 0.5 + 200 * 0.5 = 150. kAdditive ignores
  // alpha and clamps 300 to 255, and kSubtractive gives 200 - 100. The mask modes weigh by the
  // destination's alpha: kThroughMask gives 100 * 0.25 + 200 * 0.75 = 175 and kMaskedOnBlack 100 *
  // 0.25 = 25. The unknown mode 9 blends like kAlpha.
  const struct {
    int mode;
    Rgb result;
  } kCases[] = {
      // 100, 40, 200 at alpha 0.5 over 200, 100, 40 at alpha 0.25
      {Blend::kReplace, {100, 40, 200}},     {Blend::kAlpha, {150, 70, 120}},
      {Blend::kAdditive, {255, 140, 240}},   {Blend::kSubtractive, {100, 60, 0}},
      {Blend::kWriteMask, {200, 100, 40}},   {Blend::kThroughMask, {175, 85, 80}},
      {Blend::kMaskedOnBlack, {25, 10, 50}}, {9, {150, 70, 120}},
  };
  const TextureHandle source = Load(SolidTextureFile(4, 4, 0x6428C880));
  for (const auto& [mode, result] : kCases) {
    const Screenshot shot = Draw([&, mode = mode] {
      // The background has to be written with kReplace, so that its alpha of 0.25 reaches the
      // screen for the mask modes to use.
      qorSetBlendmode(Blend::kReplace);
      FillScreen(0xC8642840);
      qorSetBlendmode(mode);
      DrawTextureFullScreen(source);
    });
    EXPECT_EQ(shot.At(0.5f, 0.5f), result) << "mode " << mode;
    EXPECT_EQ(qorGetBlendmode(), mode);
  }
}

TEST_F(Graphics, AVideoShowsOnlyWhereTheMaskLetsItThrough) {
  const TextureHandle hole = Load(SolidTextureFile(4, 4, 0x00000000));
  platform::VideoTexture video;
  video.Replace(GreyFrame(235));
  const Screenshot shot = Draw([&] {
    FillScreen(0xFF0000FF);
    // From here to the next mode change just the screen's alpha is written: opaque over the
    // video's area, then 0 in a corner from 0.2 to 0.3. The video is then held back in that
    // corner, where the red stays.
    qorSetBlendmode(Blend::kWriteMask);
    qorGlDrawQuadTL(0.2f, 0.2f, 0, 0.6f, 0.6f);
    qorGlSetTexture(hole);
    qorGlDrawSpriteTL(0.2f, 0.2f, 0, 0.1f, 0.1f);
    qorSetBlendmode(Blend::kThroughMask);
    video.Draw(0.2f, 0.2f, 0.6f, 0.6f);
  });
  EXPECT_EQ(shot.At(0.5f, 0.5f), kWhite);
  EXPECT_EQ(shot.At(0.25f, 0.25f), kRed);
  EXPECT_EQ(shot.At(0.1f, 0.5f), kRed);
}

TEST_F(Graphics, AListKeepsTheVideoFramesThatItWasRecordedWith) {
  DrawFrame([] {
    platform::VideoTexture video;
    video.Replace(GreyFrame(235));
    video.Draw(0, 0, 0.5f, 1);
    // Replaces the frame after it was drawn but before the list is shown, and the texture itself
    // is gone by then too. The list must hold on to both frames. Luma 126 becomes (126 - 16) * 255
    // / 219, or 128.
    video.Replace(GreyFrame(126));
    video.Draw(0.5f, 0, 0.5f, 1);
  });
  const Screenshot shot;
  EXPECT_EQ(shot.At(0.25f, 0.5f), kWhite);
  EXPECT_EQ(shot.At(0.75f, 0.5f), (Rgb{128, 128, 128}));
}

TEST_F(Graphics, SpritesAreTintedCutAndMirrored) {
  qorGlSetTexture(LoadQuarters());
  const Screenshot shot = Draw([] {
    // The negative width mirrors the sprite about its centre, so green, the right half of the top
    // row, comes out on the left.
    qorGlDrawSpriteC(0.25f, 0.25f, 0, -0.5f, 0.5f);
    qorGlDrawSpriteTLUV(0.5f, 0, 0, 0.5f, 0.5f, 0, 0.5f, 0.5f, 1.001f);
    qorGlColor4f(1, 0.5f, 0, 1);
    qorGlDrawSpriteTL(0.5f, 0.5f, 0, 0.5f, 0.5f);
    qorGlSetTexture(0);
    // With no texture bound a sprite draws nothing, so this quarter stays black.
    qorGlDrawSpriteTL(0, 0.5f, 0, 0.5f, 0.5f);
  });
  EXPECT_EQ(qorGlGetColor(), 0xFF7F00FFu);
  EXPECT_EQ(shot.At(0.1f, 0.1f), kGreen);
  EXPECT_EQ(shot.At(0.4f, 0.1f), kRed);
  EXPECT_EQ(shot.At(0.75f, 0.25f), kBlue);
  EXPECT_EQ(shot.At(0.9f, 0.9f), (Rgb{255, 127, 0}));
  EXPECT_EQ(shot.At(0.25f, 0.75f), kBlack);
}

TEST_F(Graphics, TheNewestMatrixAppliesFirstAndOnlyAfterAnUpdate) {
  const auto bar = [](uint32_t color) {
    const ScopedColor tint(color);
    qorGlDrawQuadTL(0, 0, 0, 0.2f, 0.05f);
  };
  const Screenshot shot = Draw([&] {
    {
      const ScopedMatrix view(MatrixMode::kView);
      qorGlScale(0.5f);
      const ScopedMatrix model(MatrixMode::kModel);
      qorGlTranslate(1, 1, 0);
      // A point (x, y) of the bar is first turned to (-y, x), then moved by (1, 1), then halved.
      // The bar of 0.2 by 0.05 therefore covers 0.475 to 0.5 across and 0.5 to 0.6 down, which the
      // pixels checked below straddle.
      qorGlRotateZ(qorMath::kPi / 2);
      bar(0xFF0000FF);
      qorGlUpdateMatrix();
      bar(0x00FF00FF);
    }
    // Leaving the scopes has to restore the applied matrices as well, since this quad is drawn
    // without another update.
    qorGlDrawQuadTL(0.9f, 0.9f, 0, 0.1f, 0.1f);
  });
  EXPECT_EQ(shot.At(0.15f, 0.02f), kRed);
  EXPECT_EQ(shot.At(0.49f, 0.59f), kGreen);
  EXPECT_EQ(shot.At(0.49f, 0.61f), kBlack);
  EXPECT_EQ(shot.At(0.51f, 0.51f), kBlack);
  EXPECT_EQ(shot.At(0.95f, 0.95f), kWhite);
  EXPECT_EQ(qorGlGetMatrixMode(), MatrixMode::kModel);
}

TEST_F(Graphics, TheScissorTakesEdgesOffTheScreenAndEndsWithTheList) {
  DrawFrame([] {
    // The arguments run left, right, top, bottom. What lies beyond the screen is cut off, leaving
    // 0 to 0.25 across and 0.5 to 1 down. The second region lies wholly off the screen and must
    // let nothing through.
    qorGlSetScissorRegion(-0.7f, 0.25f, 0.5f, 1.5f);
    FillScreen(kOpaqueWhite);
    qorGlSetScissorRegion(1.2f, 2.2f, 0, 1);
    FillScreen(kOpaqueWhite);
  });
  const Area lit = Screenshot(1280, 960).LitBounds();
  EXPECT_EQ(std::tuple(lit.left, lit.top, lit.right, lit.bottom), std::tuple(0, 0.5f, 0.25f, 1));
  EXPECT_EQ(Draw([] { FillScreen(kOpaqueWhite); }).Lit(), 1.0f);
}

TEST_F(Graphics, ShrunkenTexturesAreSmoothAndOutlinesHaveNoDarkFringe) {
  Image stripes(256, 256, {0, 0, 0, 255});
  // Every eighth pixel is 248 and the rest are black, so a properly averaged reduction is an even
  // 248 / 8 = 31. Picking single pixels would give stripes instead.
  for (size_t i = 0; i < stripes.pixels.size(); i += 8) stripes.pixels[i] = {248, 248, 248, 255};
  Image dot(3, 3);
  dot.At(1, 1) = {255, 255, 255, 255};
  const TextureHandle stripesTexture = Load(TextureFile(stripes));
  const TextureHandle dotTexture = Load(TextureFile(dot));

  const Screenshot shot = Draw([&] {
    FillScreen(kOpaqueWhite);
    DrawTextureC(stripesTexture, 0.25f, 0.5f, 0.09f);
    DrawTextureC(dotTexture, 0.75f, 0.5f, 40);
  });
  for (float offset = -0.01f; offset < 0.01f; offset += 0.001f) {
    EXPECT_EQ(shot.At(0.25f + offset, 0.5f), (Rgb{31, 31, 31}));
    EXPECT_EQ(shot.At(0.75f + 9 * offset, 0.5f), kWhite);
  }
}

TEST_F(Graphics, ATextureGoesWithItsHeapButOutlivesTheListThatShowsIt) {
  qorMem::PushHeap("phase", 0x10000, qorMem::MEM2);
  const TextureHandle texture = Load(SolidTextureFile(4, 4, 0x00FF00FF));
  EXPECT_EQ(Draw([&] { DrawTextureFullScreen(texture); }).At(0.5f, 0.5f), kGreen);
  // A texture object that still names the texture by its id after the heap has gone.
  const GXTexObj stale = {.id = 2};  // The font's page came first.
  EXPECT_EQ(Draw([&] {
              GXLoadTexObj(stale);
              qorGlDrawSpriteTL(0, 0, 0, 1, 1);
              // Frees the texture while the list that uses it is still being recorded.
              qorMem::PopHeap();
            }).At(0.5f, 0.5f),
            kGreen);
  GXLoadTexObj(stale);
  EXPECT_EQ(Draw([] { qorGlDrawSpriteTL(0, 0, 0, 1, 1); }).Lit(), 0.0f);

  qorMem::PushHeap("next phase", 0x10000, qorMem::MEM2);
  const TextureHandle successor = Load(SolidTextureFile(4, 4, 0x0000FFFF));
  // The handle is reused, so anything remembered for the old texture would show here as green
  // instead of blue.
  EXPECT_EQ(successor, texture);
  EXPECT_EQ(Draw([&] { DrawTextureFullScreen(successor); }).At(0.5f, 0.5f), kBlue);
}

TEST_F(Graphics, TheScreenShowsTheClearColourUntilItIsBlanked) {
  qorGlClearColor(0x0000FF00);
  EXPECT_EQ(Draw([] {}).At(0.5f, 0.5f), kBlue);
  glmrStopRender();
  qorGlCallList(GetDisplayList());  // Nothing has been recorded since the last call.
  // Blanking is merely requested here and takes effect at VIFlush, so the first screenshot still
  // shows blue.
  VISetBlack(true);
  EXPECT_EQ(Screenshot().At(0.5f, 0.5f), kBlue);
  VIFlush();
  EXPECT_EQ(Screenshot().At(0.5f, 0.5f), kBlack);
}

TEST_F(Graphics, OverfullListsAndMatrixStacksAreReported) {
  DrawFrame([] {
    for (int i = 0; i < 10000; ++i) qorGlDrawQuadTL(0, 0, 0, 0.01f, 0.01f);
  });
  EXPECT_EQ(TakeReports("bytes < GetDisplayListSize()"), 1);

  qorGlMatrixMode(MatrixMode::kProjection);
  for (int i = 0; i < 2; ++i) qorGlPushMatrix();
  for (int i = 0; i < 2; ++i) qorGlPopMatrix();
  // One push fits and the second is refused. The same holds for the pops, which makes two reports.
  EXPECT_EQ(TakeReports("stack.top"), 2);
}

}  // namespace
}  // namespace test
