#pragma once

// The app market that this copy came from: what GameController::getQuDao gives.
enum Channel : int {
    kChannelNone = 0,
    kChannelOwn = 1,
    kChannelWithoutFunctions = 5,  // hides the user plugin's functions from the host
    kChannelIvra = 6,
    kChannelReentering = 7,  // enters the game view again after an account switch
    kChannelIvraPartner = 10,
    kChannelQihoo = 14,
    kChannelUC = 16,
    kChannelXiaomi = 17,
    kChannelMeitu = 18,
    kChannelWandou = 19,
    kChannelVivo = 22,
    kChannelLenovo = 23,
    kChannelAnzhi = 24,
    kChannelHuawei = 25,
    kChannelGfan = 27,
    kChannelCoolpad = 28,
    kChannelMeizu = 29,
    kChannelFirstFurther = 30,  // these log in with token and user id, and take no payment
    kChannelLastFurther = 37,
};
