/*
 * Loads the front end's pictures into handles and lets some be found by name. The constructor
 * sizes the portrait and icon tables from the data and registers their names; Load then fills the
 * handles and registers a few more. The name index holds the address of each handle, not its
 * value, so names can be registered before their pictures are loaded. Lookups rely on that index
 * being kept sorted.
 */
#include "frontend/texture_set.h"

#include <algorithm>
#include <cstring>
#include <span>

#include "engine/gfx/texture_manager.h"
#include "engine/util/text.h"
#include "frontend/menu/arrows.h"

namespace Frontend {
namespace {

constexpr int kNameSize = 256;

bool nt_cmp(const char* a, const char* b) { return std::strcmp(a, b) < 0; }

// The two parts are joined with nothing between them: "ArrowBall_Up" and "ON" give
// "frontend/ArrowBall_UpON".
uint32_t LoadPicture(const char* name, const char* more = "") {
  char path[kNameSize];
  FormatText(path, "frontend/%s%s", name, more);
  return TextureManager::LoadTexture(path);
}

// The files are numbered from 01.
void LoadNumbered(std::span<uint32_t> textures, const char* stem) {
  // The span's length decides how many files are loaded. The stem is a whole path, unlike a name
  // for LoadPicture: "frontend/MenuBlade" gives "frontend/MenuBlade01", then 02 and so on.
  int number = 1;
  for (uint32_t& texture : textures) {
    char path[kNameSize];
    FormatText(path, "%s%02d", stem, number++);
    texture = TextureManager::LoadTexture(path);
  }
}

TextureSet::Corners LoadCorners(const char* stem) {
  // Clockwise from the top left. The values are matched to the members by position alone, so the
  // two orders must agree.
  return {LoadPicture(stem, "tl"), LoadPicture(stem, "tr"), LoadPicture(stem, "br"),
          LoadPicture(stem, "bl")};
}

TextureSet::Titles LoadTitles() {
  const auto title = [](const char* name) { return LoadPicture("TextGFX_", name); };
  return {.options = title("OptionScreen"),
          .songSelect = title("SongSelect"),
          .highScore = title("HighScore"),
          .difficultySelect = title("DiffSelect"),
          .dancerSelect = title("DancerSelect"),
          .coupleSelect = title("CoupleSelect"),
          .pauseMenu = title("PauseMenu"),
          .dances = title("Dances")};
}

TextureSet::PromptWords LoadPromptWords() {
  const auto word = [](const char* name) { return LoadPicture("TextGFXBar_", name); };
  return {.select = word("Select"),
          .proceed = word("Continue"),
          .back = word("Back"),
          .skip = word("Skip"),
          .cancel = word("Cancel"),
          .confirm = word("Confirm"),
          .erase = word("Delete")};
}

TextureSet::OffOn LoadArrowBall(const char* stem) {
  const uint32_t on = LoadPicture(stem, "ON");
  return {.off = LoadPicture(stem, "OFF"), .on = on};
}

// An empty table gives an empty span, so the loops over it do nothing. Handles read 0 until they
// are loaded.
std::span<uint32_t> NewHandles(int count) {
  uint32_t* handles = count > 0 ? new uint32_t[count] : nullptr;
  if (!handles) return {};
  std::fill_n(handles, count, 0);
  return {handles, handles + count};
}

}  // namespace

TextureSet::TextureSet(const FEData& data)
    : m_data(data),
      m_portraits(NewHandles(data.m_pairs.Num())),
      m_styleIcons(NewHandles(data.m_styles.Num())) {
  InitPairPortraits();
  InitStyleIcons();
}

void TextureSet::InitPairPortraits() {
  int i = 0;
  // Portraits and pairs are matched by position, here and in LoadPairPortraits, so the pairs must
  // keep their number and order. The reference matters too: it is the table's own element whose
  // address is registered, not a copy's.
  for (const uint32_t& portrait : m_portraits) AddNamed(&portrait, m_data.m_pairs[i++]->m_code);
}

void TextureSet::InitStyleIcons() {
  int i = 0;
  for (const uint32_t& icon : m_styleIcons) AddNamed(&icon, m_data.m_styles[i++]->m_code);
}

void TextureSet::Load() {
  // For pictures that are also to be found by name; the rest are reached through their members
  // only.
  const auto loadNamed = [this](uint32_t& texture, const char* path, const char* name) {
    texture = TextureManager::LoadTexture(path);
    AddNamed(&texture, name);
  };

  m_legal = LoadPicture("legals_wii");
  loadNamed(m_logo, "frontend/glmr_logo", "logo");
  loadNamed(m_boxMid.off, "frontend/box_mid_off", "box normal");
  loadNamed(m_boxMid.on, "frontend/box_mid_on", "box focus");
  loadNamed(m_boxCouples.off, "frontend/box_couples_off", "big box focus");
  loadNamed(m_boxCouples.on, "frontend/box_couples_on", "big box focus");
  loadNamed(m_blend, "frontend/blend", "blend");
  m_bar = LoadPicture("bar");
  m_bumperTip = LoadPicture("TextBumperTip01");
  m_bumperMain = LoadPicture("TextBumperMain01");
  loadNamed(m_background, "test/bg", "background");
  m_boxNarrow.on = LoadPicture("box_narrow_on");
  m_boxNarrow.off = LoadPicture("box_narrow_off");
  m_lockedText = LoadPicture("LockedText");
  m_trophyAmateur = LoadPicture("Trophy_Amateur");
  m_trophyLocked = LoadPicture("Trophy_Locked");
  m_trophyPro = LoadPicture("Trophy_Pro");
  m_transitionBar = LoadPicture("TransitionBar");
  m_arrowBallUp = LoadArrowBall("ArrowBall_Up");
  m_arrowBallDown = LoadArrowBall("ArrowBall_Down");
  m_titles = LoadTitles();
  m_prompts = LoadPromptWords();
  m_playerBadges[0] = LoadPicture("TextGFX_Player1");
  m_playerBadges[1] = LoadPicture("TextGFX_Player2");

  LoadFrameParts();
  LoadMainMenuParts();
  LoadPairPortraits();
  LoadStyleIcons();
  LoadBoxParts();
  LoadArrows();
  // These files lie outside the "frontend/" folder, which LoadNumbered does not add.
  LoadNumbered(m_loadingScreens, "loadingscreens_wii/WiiLoadingScreen");
}

void TextureSet::LoadFrameParts() {
  m_cornerMasks = LoadCorners("corner_mask_");
  m_frameCorners = LoadCorners("frames_corner_");
  m_frameEdges = {.top = LoadPicture("frames_horiz_t"),
                  .right = LoadPicture("frames_vert_r"),
                  .bottom = LoadPicture("frames_horiz_b"),
                  .left = LoadPicture("frames_vert_l")};
}

void TextureSet::LoadMainMenuParts() {
  LoadNumbered(m_menuBlades, "frontend/MenuBlade");
  LoadNumbered(m_menuHighlights, "frontend/MenuBlade_Hilight");
}

void TextureSet::LoadPairPortraits() {
  int i = 0;
  for (uint32_t& portrait : m_portraits) {
    const PairData& pair = *m_data.m_pairs[i++];
    char name[kNameSize];
    // The file is named after the two dancers, while the lookup name is the pair's own code.
    // Dancers coded "a" and "b" would give "couple_ab_onon".
    FormatText(name, "couple_%s%s_onon", pair.Male().m_code, pair.Female().m_code);
    portrait = LoadPicture(name);
  }
}

void TextureSet::LoadStyleIcons() {
  int i = 0;
  for (uint32_t& icon : m_styleIcons) icon = LoadPicture("styles/", m_data.m_styles[i++]->m_code);
}

void TextureSet::LoadBoxParts() {
  m_plainBox = LoadBoxPartSet("", "");
  m_selectedBox = LoadBoxPartSet("", "_SELECT");
}

// The suffix follows the part's name, so the selected top left corner is
// "frontend/box_popup_tl_SELECT".
TextureSet::BoxParts LoadBoxPartSet(const char* prefix, const char* suffix) {
  const auto part = [&](const char* which) {
    char name[kNameSize];
    FormatText(name, "%sbox_popup_%s", prefix, which);
    return LoadPicture(name, suffix);
  };
  // Row by row from the top, each from left to right, and matched to the members by position.
  return {part("tl"),     part("t_horiz"), part("tr"),      part("l_vert"), part("centre"),
          part("r_vert"), part("bl"),      part("b_horiz"), part("br")};
}

void TextureSet::AddNamed(const uint32_t* texture, const char* name) {
  // When the index is full the name is left out: the picture keeps its handle, but GetByName
  // cannot find it.
  if (!QOR_ASSERT(m_num < MAX)) return;
  // Only the pointer to the name is kept, so the text must last as long as the index. The names
  // are literals or codes held in the front end's data.
  m_named[m_num++] = {name, texture};
  // Sorting at each addition means a lookup is valid at any time in between. The plus turns the
  // array into a pointer, to match the type of the end.
  std::ranges::sort(+m_named, m_named + m_num, nt_cmp, &NamedTexture::name);
}

const uint32_t* TextureSet::GetByName(const char* name) const {
  const NamedTexture* end = m_named + m_num;
  const NamedTexture* found =
      std::ranges::lower_bound(+m_named, end, name, nt_cmp, &NamedTexture::name);
  // The search stops at the first name not less than the one wanted, which may be a different
  // name. Between "background" and "blend", a search for "bar" stops at "blend"; "bar" is less
  // than that, so the answer is null.
  return found != end && !nt_cmp(name, found->name) ? found->texture : nullptr;
}

// Each pair's code is registered by the constructor, so a miss is treated as a mistake. The result
// is the handle's address and reads 0 before Load.
const uint32_t* TextureSet::GetPairPortrait(const PairData& pair) const {
  const uint32_t* t = GetByName(pair.m_code);
  QOR_ASSERT(t);
  return t;
}

const uint32_t* TextureSet::GetStyleIcon(const StyleData& style) const {
  // Unlike a portrait, a missing icon is not asserted on, so the caller has to allow for null.
  return GetByName(style.m_code);
}

}  // namespace Frontend
