#include "View/Vip/VipStoreCell.h"

#include "Common/Utf8.h"
#include "Controller/GameController.h"
#include "Data/GetMSG.h"
#include "Data/ParserManager.h"
#include "Model/Account/Account.h"
#include "Model/Player/Player.h"
#include "Model/Requests/PackSend.h"
#include "Platform/Channel/Channel.h"
#include "Platform/Channel/ChannelPlatformSelector.h"
#include "Platform/Payment/PayOrderReminder.h"
#include "Platform/Payment/PaymentInterface.h"
#include "View/Framework/GuiMgr.h"
#include "View/Vip/VipView.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/TimeLostView.h"

namespace {
enum Text : uint32_t { kPaymentClosed = 10630 };
// The "sdk" table's pay modes.
enum PayMode : uint32_t { kByChannel = 1, kClosed = 2 };

constexpr float kMaskSeconds = 10;
constexpr float kMaskTipSeconds = 2.5F;
constexpr float kClosedTipSeconds = 2;
// The text fields of the channel's order record, less their NUL.
constexpr size_t kMaxOrderId = 63;
constexpr size_t kMaxProductName = 255;
constexpr size_t kMaxExtra = 63;
constexpr size_t kMaxCallbackUrl = 255;

std::string Cut(const std::string& text, size_t maxBytes) {
    return std::string(CutUtf8(text, maxBytes));
}

void MaskAndRefresh() {
    if (VipView* screen = GuiMgr::Find<VipView>()) {
        screen->addMask(kMaskSeconds, kMaskTipSeconds);
        screen->UpdateAllView();
    }
}

// False when the route leaves the screen as it is.
bool PayByChannel(int channel, unsigned packageId, int price) {
    PaymentInterface* pay = PaymentInterface::singleton();
    const int id = static_cast<int>(packageId);
    switch (channel) {
    case kChannelNone:
    case kChannelOwn: PackSend::singleton()->SendDiamondPuchase(packageId); break;
    case kChannelIvra: pay->PayStart(price, id); break;
    case kChannelQihoo: pay->getQihooPayInfo(id, price); break;
    case kChannelUC: pay->PaymentForUC(id); break;
    case kChannelXiaomi: pay->PaymentForXiaomi(id); break;
    case kChannelMeitu: pay->PaymentForMeitu(id); break;
    case kChannelWandou: pay->PaymenyForWandou(id); break;
    case kChannelVivo: PayOrderReminder::singleton()->OrderPushForVIVO(id); break;
    case kChannelLenovo: pay->PaymentForLenovo(id); break;
    case kChannelAnzhi: pay->PaymentForAnzhi(id); break;
    case kChannelHuawei: pay->PaymentForHuawei(id); break;
    case kChannelGfan: pay->PaymentForGfan(id); break;
    case kChannelCoolpad: pay->PaymentForCoolpad(id); break;
    case kChannelMeizu: pay->PaymentForMeizu(id); break;
    default:
        if (channel >= kChannelFirstFurther && channel <= kChannelLastFurther) break;
        pay->PayStart(price, id);
        return false;
    }
    return true;
}
}  // namespace

void VipStoreCell::OnEventAddPlayerDiamond(unsigned packageId) {
    if (TimeLostView::IsWaiting()) return;
    const ParserManager& tables = *ParserManager::singleton();
    const int channel = GameController::singleton()->getQuDao();
    const _tagRES_VIP_STORE* row = tables.Get_RES_VIP_STORE_Data(packageId);
    if (!row) return logWarning("there is no recharge package %u", packageId);
    // A channel that the table does not know is paid nothing.
    const _tagRES_SDK* sdk = tables.Get_RES_SDK_Data(static_cast<uint32_t>(channel));
    const uint32_t mode = sdk ? sdk->usePay : kClosed;
    if (!sdk) logWarning("the sdk table has no channel %d", channel);

    if (mode == kByChannel) {
        if (PayByChannel(channel, packageId, static_cast<int>(row->price))) MaskAndRefresh();
    } else if (mode == kClosed) {
        FloatMsgView::AddTips(GetMSG(kPaymentClosed), kClosedTipSeconds);
        if (VipView* screen = GuiMgr::Find<VipView>()) screen->UpdateAllView();
    } else {
        PayOrderReminder::singleton()->getAliPayInfoHttp(static_cast<int>(packageId));
        MaskAndRefresh();
    }
}

void VipStoreCell::BuyDiamond(const _tagRES_VIP_STORE& row, const std::string& orderSerial, const std::string& extra) {
    _IChannelPlatform* platform = ChannelPlatformSelector::singleton()->GetPlatform();
    if (!platform) return;
    Player* player = Player::singleton();
    const std::string orderId = Cut(orderSerial.empty() ? platform->GenerateOrderId() : orderSerial, kMaxOrderId);
    const uint8_t rate = player->GetChargeRate();
    const float percent = rate >= 1 && rate <= 100 ? rate : 100;
    const float amount = static_cast<float>(row.price) * percent / 100;
    platform->Pay({.orderId = orderId,
                   .productId = std::to_string(row.id),
                   .productName = Cut(row.name, kMaxProductName),
                   .extra = Cut(extra, kMaxExtra),
                   .price = amount,
                   .originalPrice = amount,
                   .count = 1,
                   .roleId = player->GetRoleID(),
                   .zoneId = 0,
                   .packageId = row.id,
                   .callbackUrl = Cut(Account::singleton()->GetCallbackURL(), kMaxCallbackUrl),
                   .diamonds = row.diamonds});
    player->CachePayOrder({.id = orderId, .pName = row.name, .price = amount, .time = 0});
}
