/*
 * Looks names up in two text tables and turns them into rectangles on a texture sheet and on the
 * screen. OnSheet feeds OnScreen, which both Covers and Draw use, so a piece is hit where it is
 * drawn, `stretch` included. Without a sheet Draw does nothing, while places and hit tests still
 * work.
 */
#include "platform/home_menu/layout.h"

#include <new>

namespace platform::home_menu {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// Alpha must lie from 0 to 1, or it spills into the colour's bits. White at 0.5 packs to
// 0xFFFFFF7F.
uint32_t Color(uint32_t rgb, float alpha) { return rgb << 8 | static_cast<uint32_t>(alpha * 0xFF); }

// Padded with zeros to `count`.
std::vector<float> Numbers(const Table& table, const std::string& name, size_t count) {
  std::vector<float> numbers = table.contains(name) ? table.at(name) : std::vector<float>();
  // Cuts longer rows too, so callers can index `count` entries unchecked.
  numbers.resize(count);
  return numbers;
}

}  // namespace

Layout::Layout(const HBMDataInfo& info)
    : m_pieces(ReadTable(info.msgBuf)), m_places(ReadTable(info.configBuf)) {
  if (!info.layoutBuf || !info.mem || info.memSize < sizeof(GXTexObj)) return;
  // Built in the caller's memory, so nothing here deletes it.
  auto* sheet = new (info.mem) GXTexObj;
  const std::span file(static_cast<const uint8_t*>(info.layoutBuf), info.layoutBufSize);
  if (TPLGetGXTexObjFromPalette(file, sheet)) m_sheet = sheet;
}

Point Layout::Place(const std::string& name) const {
  const std::vector<float> xy = Numbers(m_places, name, 2);
  return {xy[0], xy[1]};
}

GXRect Layout::OnSheet(const std::string& piece) const {
  const std::vector<float> xywh = Numbers(m_pieces, piece, 4);
  return {xywh[0], xywh[1], xywh[0] + xywh[2], xywh[1] + xywh[3]};
}

GXRect Layout::OnScreen(const std::string& piece, Point centre) const {
  const GXRect source = OnSheet(piece);
  const float halfWidth = (source.right - source.left) / 2;
  const float halfHeight = (source.bottom - source.top) / 2;
  // Sheet y grows downward and screen y upward, so the top is the larger: a 100 by 40 piece at
  // (10, 20), unstretched, spans -40 to 60 across and 0 to 40 up.
  return {(centre.x - halfWidth) * stretch.x, (centre.y + halfHeight) * stretch.y,
          (centre.x + halfWidth) * stretch.x, (centre.y - halfHeight) * stretch.y};
}

bool Layout::Covers(const std::string& piece, Point centre, Point point) const {
  const GXRect place = OnScreen(piece, centre);
  // Strict on each side, so a piece without size covers nothing.
  return point.x > place.left && point.x < place.right && point.y > place.bottom &&
         point.y < place.top;
}

void Layout::Draw(const std::string& piece, Point centre, float alpha) const {
  if (!m_sheet) return;
  const GXRect source = OnSheet(piece);
  const auto width = static_cast<float>(m_sheet->width);
  const auto height = static_cast<float>(m_sheet->height);
  const GXRect texels{source.left / width, source.top / height, source.right / width,
                      source.bottom / height};
  GXSetBlendMode(kGXAlphaBlend);
  GXLoadTexObj(*m_sheet);
  GXDrawTexturedQuad(OnScreen(piece, centre), 0.0f, texels, Color(kWhite, alpha));
}

void Layout::FillScreen(uint32_t rgb, float alpha) {
  GXSetBlendMode(kGXAlphaBlend);
  GXDrawFlatQuad({-kHBMHalfWidth, kHBMHalfHeight, kHBMHalfWidth, -kHBMHalfHeight}, 0.0f,
                 Color(rgb, alpha));
}

}  // namespace platform::home_menu
