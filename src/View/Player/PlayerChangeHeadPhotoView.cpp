/*
 * Sorts the rows of the head table into heads the player may choose and heads still locked, then
 * lays them out in a scrolling grid of five columns, the available ones first. InitView fills both
 * lists, fixes the grid's height and builds the first head; update builds one more on each call
 * until UpdateScrollView reports that none are left. A finished touch on an available head sends
 * its code through FindOfferedHead.
 */
#include "View/Player/PlayerChangeHeadPhotoView.h"

#include "Data/ParserManager.h"
#include "Model/Hero/Hero.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "View/Framework/GuiMgr.h"
#include "View/Widgets/HeroHeadView.h"

namespace {
enum Tag { kClose = 1, kHeads = 11, kOutside = 2 };
enum HeadKind : uint8_t { kUnlockedByHero = 0, kAlwaysOffered = 1 };

constexpr int kColumns = 5;
constexpr float kWidth = 698;
constexpr float kHeadSize = 130;
constexpr float kGap = 12;
constexpr float kLineHeight = kHeadSize + kGap;
constexpr float kColumnStep = 142;
constexpr float kLeftMargin = 5;
constexpr eHERO_QUALITY kUnlockingQuality = 7;
constexpr uint32_t kDefaultHead = 101000;
constexpr Color3 kLockedTint{150, 150, 150};

bool OwnsRaisedHero(uint32_t heroId) {
    const Hero* hero = Player::singleton()->GetHeroInfoFromHeroListByHeroTypeCode(heroId);
    return hero && hero->GetQuality() >= kUnlockingQuality;
}
}  // namespace

// Searches the table from the start, passing over null rows. Neither the row's kind nor the hero's
// quality is looked at here.
uint32_t FindOfferedHead(uint32_t headCode) {
    const ParserManager& tables = *ParserManager::singleton();
    for (size_t i = 0; i < tables.player_heads().Size(); ++i) {
        const _tagRES_ROLEHEAD* row = tables.Get_RES_ROLEHEAD_DataByIndex(i);
        if (row && row->headCode == headCode) return row->headCode;
    }
    return kDefaultHead;
}

// Appends to both lists and leaves m_built alone, so it counts on running once, on a new view.
void PlayerChangeHeadPhotoView::InitView() {
    const ParserManager& tables = *ParserManager::singleton();
    const size_t rows = tables.player_heads().Size();
    for (size_t i = 0; i < rows; ++i) {
        const _tagRES_ROLEHEAD* row = tables.Get_RES_ROLEHEAD_DataByIndex(i);
        if (!row) continue;
        // A row of any other kind is not offered; the others still are.
        if (row->kind == kAlwaysOffered || (row->kind == kUnlockedByHero && OwnsRaisedHero(row->headCode)))
            m_available.push_back(row->headCode);
        else if (row->kind == kUnlockedByHero)
            m_locked.push_back(row->headCode);
    }
    const size_t heads = m_available.size() + m_locked.size();
    if (heads == 0) return;
    // Rounds up so that a part-filled line counts: 12 heads give (12 + 4) / 5 = 3 lines. The inner
    // height is then 3 * 130 + 3 * 12 - 12 = 414, with no gap after the last line.
    m_lines = static_cast<int>((heads + kColumns - 1) / kColumns);

    auto& scroll = Get<ScrollView>(kHeads);
    scroll.setDirection(ScrollDirection::Vertical);
    scroll.setBounces(true);
    scroll.setTouchEnabled(true);
    scroll.setClipping(true);
    scroll.setInnerSize({kWidth, m_lines * kHeadSize + m_lines * kGap - kGap});
    scroll.scrollToTop();
    if (UpdateScrollView()) scheduleUpdate();
}

void PlayerChangeHeadPhotoView::update(float) {
    if (!UpdateScrollView()) unscheduleUpdate();
}

bool PlayerChangeHeadPhotoView::UpdateScrollView() {
    const size_t total = m_available.size() + m_locked.size();
    if (m_built >= total) return false;
    // The index moves on before the button is made, so a head whose button cannot be made leaves
    // its place empty and is not tried again.
    const size_t k = m_built++;
    const bool available = k < m_available.size();
    const uint32_t code = available ? m_available[k] : m_locked[k - m_available.size()];
    const int line = static_cast<int>(k / kColumns);
    const int column = static_cast<int>(k % kColumns);

    auto* panel = make<Panel>();
    panel->setSize({kWidth, kLineHeight});
    panel->setPosition({0, static_cast<float>(m_lines - line - 1) * kLineHeight});
    panel->setTag(m_linePanels++);
    Get<ScrollView>(kHeads).addChild(panel);

    Button* head = HeroHeadView::AddHeroHeadButton(
        HeroLook(code), {.position = {column * kColumnStep + kLeftMargin, 0},
                         .tag = static_cast<int>(code),
                         .listener = [this](Widget* sender, TouchPhase phase) { OnHeadTouched(sender, phase); }});
    if (!head) return m_built < total;
    head->setColor(available ? kWhite : kLockedTint);
    // A locked head stays in view, tinted grey, but takes no touch, so its code is not sent from
    // here.
    head->setTouchEnabled(available);
    panel->addChild(head);
    return m_built < total;
}

void PlayerChangeHeadPhotoView::OnHeadTouched(Widget* head, TouchPhase phase) {
    if (phase != TouchPhase::Ended || !head) return;
    PackSend::singleton()->SendRequestChangeRoleHeadCode(FindOfferedHead(static_cast<uint32_t>(head->getTag())));
}

void PlayerChangeHeadPhotoView::close() {
    GuiMgr::Close<PlayerChangeHeadPhotoView>();
}

void PlayerChangeHeadPhotoView::OnTap(int tag) {
    if (tag == kClose || tag == kOutside) close();
}
