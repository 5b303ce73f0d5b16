#pragma once

#include <optional>
#include <string>

#include "Data/Tables/PlayerRecords.h"
#include "Platform/RoleFacts.h"

// One attempt to buy a recharge package: what every payment route builds its texts from.
struct Purchase {
    // Nothing without such a row.
    static std::optional<Purchase> Of(int storeId);

    int Yuan() const { return static_cast<int>(row.price); }
    int Fen() const { return static_cast<int>(row.price * 100); }

    // The amount to charge: a token one while test payment is on.
    template <class Amount>
    Amount Charge(Amount test, Amount real) const {
        return testPay ? test : real;
    }

    // "Monthly card" or "Diamonds", as opposed to the row's own name.
    const std::string& KindName() const;
    std::string Serial() const;

    // The extra data that the payment servers get back, in the spellings they expect.
    std::string LongExtra(int amount) const;
    std::string NamedExtra(int amount, const std::string& productName) const;
    std::string ShortExtra(int amount) const;

    _tagRES_VIP_STORE row;
    RoleFacts role;
    bool testPay;
};
