#pragma once

// The classes whose static methods make up the host.
namespace host_class {
inline constexpr char kUtility[] = "com/zarvo/melquin/utils/JNIUtil";
inline constexpr char kGameActivity[] = "com/zarvo/melquin/GameAndroid";
inline constexpr char kPaymentBridge[] = "com/zarvo/melquin/ali/MyAlipay";
inline constexpr char kSecondPaymentBridge[] = "com/zarvo/vastorellequinary/common/alipay/MyAlipay";
inline constexpr char kClipboard[] = "com/zarvo/melquin/ClipBoardInterface";
}  // namespace host_class
