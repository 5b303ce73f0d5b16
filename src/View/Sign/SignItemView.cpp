/*
 * Builds one day of the sign-in calendar and keeps its look in step with its state.
 * OpenSignItemView wraps the item view in a button that takes the touches, and ChangeSignItemState
 * draws the whole item from the table row and the player's values. After an accepted sign,
 * SignSuccess changes just the parts that depend on the state. The effects are found again by
 * their tags.
 */
#include "View/Sign/SignItemView.h"

#include "Common/Format.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Player/Player.h"
#include "View/Sign/SignDate.h"
#include "View/Widgets/IconView.h"
#include "View/Widgets/LightObjectView.h"
#include "View/Widgets/Rewards.h"

namespace {
enum Tag { kBackground = 1, kIcon = 2, kVipMark = 3, kCount = 4, kCover = 5, kDay = 6, kStatePicture = 11 };
enum Text : uint32_t { kCountFormat = 10163 };
// The effects' nodes, made in code.
enum EffectTag { kTodayEffect = 100001, kVipShareEffect = 100002 };

constexpr const char* kSignToday = "n_icon_sign_lingqu.png";
constexpr const char* kClaimVipShare = "n_icon_sign_vip_lingqu.png";
constexpr Vec2 kTodayEffectPoint{74, 72};
constexpr Vec2 kVipShareEffectPoint{74, 75};
constexpr float kPressedScale = 0.9F;

void AddEffect(Widget& parent, Vec2 point, int tag) {
    LightObjectView* effect =
        LightObjectView::CreateLightObject(SpecialEffect::SignIn, &parent, point, {.type = ELightType::Kept});
    // RemoveEffects finds the effect by this tag.
    if (effect) effect->setTag(tag);
}

uint32_t PlayerValue(eUSERDWORDVAL_TYPE index) {
    return Player::singleton()->GetDWORDVAL(index);
}
}  // namespace

Button* SignItemView::OpenSignItemView(SIGN_STATE state, const _tagRES_SIGN_REWARD& row, Vec2 point,
                                       Widget::Listener handler) {
    SignItemView* view = CreateGameUILayer();
    if (!view) return nullptr;
    // Set before ChangeSignItemState, which reads the row.
    view->m_row = &row;
    view->setTag(row.day);
    view->SetNumber(kDay, row.day);
    view->ChangeSignItemState(state);

    const Size size = view->getRootPanel()->getSize();
    auto* button = make<Button>("n_bg_item_no_color.png");
    button->setSize(size);
    button->setTag(row.day);
    button->setPressedScale(kPressedScale);
    button->setListener(std::move(handler));
    // The button is placed by its centre, so half its size is added: a button 100 wide at x 20 is
    // centred at 70. The view is then shifted back by the same half to cover the button.
    button->setPosition(point + Vec2{size.width / 2, size.height / 2});
    view->setPosition({-size.width / 2, -size.height / 2});
    button->addNode(view);
    return button;
}

void SignItemView::ChangeSignItemState(SIGN_STATE state) {
    m_state = state;
    Widget& cover = Get(kCover);
    const uint32_t signedDays = PlayerValue(eUSERDWORDVAL_TYPE::SignedDays);
    // Hidden first, so the signed states need not touch it and the other states show it when they
    // have a picture.
    SetWidgetVisible(kStatePicture, false);
    switch (state) {
    case SIGN_STATE::NotSigned:
        cover.setVisible(false);
        // The next day to sign is one past the signed count: with 4 signed days, day 5 gets the
        // picture and the effect, as long as SignState is 0. Other unsigned days stay plain.
        if (PlayerValue(eUSERDWORDVAL_TYPE::SignState) == 0 && m_row->day == signedDays + 1) {
            SetPicture(kStatePicture, kSignToday);
            SetWidgetVisible(kStatePicture, true);
            AddEffect(Get(kBackground), kTodayEffectPoint, kTodayEffect);
        }
        break;
    case SIGN_STATE::Signed:
    case SIGN_STATE::SignedWithVipShare: cover.setVisible(true); break;
    case SIGN_STATE::VipShareWaiting: {
        SetPicture(kStatePicture, kClaimVipShare);
        SetWidgetVisible(kStatePicture, true);
        cover.setVisible(false);
        if (ParserManager::singleton()->sign_reward().Size() < signedDays) return;
        // The month of the stored date, not the calendar's: they differ only before 05:00 on the first.
        const uint32_t month = ReadSignDate(PlayerValue(eUSERDWORDVAL_TYPE::SignDate)).month;
        // The signed count is also the number of the last signed day: month 5 with 3 signed days
        // finds the row of day 3 in month 5.
        const auto* today =
            ParserManager::singleton()->sign_reward().FindData(_tagRES_SIGN_REWARD::kKey(month, signedDays));
        // The picture shows at any VIP level, but the effect needs the level the row asks for.
        if (today && Player::singleton()->GetRoleVipType() >= today->doubleVipLevel)
            AddEffect(Get(kBackground), kVipShareEffectPoint, kVipShareEffect);
        break;
    }
    }
    SetWidgetVisible(kVipMark, m_row->doubleVipLevel != 0);
    // The level is part of the picture's name, so level 2 shows n_icon_vip_d2.png. Zero has no
    // mark.
    if (m_row->doubleVipLevel != 0) SetPicture(kVipMark, StringWithFormat("n_icon_vip_d%d.png", m_row->doubleVipLevel));
    SetText(kCount, StringWithFormat(GetMSG(kCountFormat), m_row->count));
    ShowReward(Get(kIcon), m_row->itemId);
}

// The reward, count and VIP mark do not depend on the state and are left alone. While the VIP
// share is waiting, the day shows the claim picture without a cover; otherwise the cover goes on
// and the picture is hidden.
void SignItemView::SignSuccess(SIGN_STATE state) {
    RemoveEffects();
    const bool waiting = state == SIGN_STATE::VipShareWaiting;
    SetWidgetVisible(kStatePicture, waiting);
    if (waiting) SetPicture(kStatePicture, kClaimVipShare);
    SetWidgetVisible(kCover, !waiting);
    m_state = state;
}

// Tries both tags, so the caller need not know which effect the day had.
void SignItemView::RemoveEffects() {
    Widget& background = Get(kBackground);
    background.removeNodeByTag(kTodayEffect);
    background.removeNodeByTag(kVipShareEffect);
}
