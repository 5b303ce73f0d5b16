#pragma once

#include <cstdint>

class _IHeroCompareDelegate {
public:
    virtual ~_IHeroCompareDelegate() = default;
    // Whether hero `a` comes before hero `b`.
    virtual bool CompareHero(uint32_t a, uint32_t b) = 0;
};

class HeroSortBase : public _IHeroCompareDelegate {
public:
    // Owned heroes by level, stars, quality and attack; unowned ones by the stars they are summoned with; then by id.
    // The higher comes first. Owned and unowned heroes are sorted apart.
    static bool DefaultHeroCompare(uint32_t a, uint32_t b);

    bool CompareHero(uint32_t a, uint32_t b) override { return DefaultHeroCompare(a, b); }
};

struct HeroLessThan {
    bool operator()(uint32_t a, uint32_t b) const { return HeroSortBase::DefaultHeroCompare(a, b); }
};

// Without a delegate, by rising id.
struct HeroCompare {
    _IHeroCompareDelegate* delegate = nullptr;

    bool operator()(uint32_t a, uint32_t b) const { return delegate ? delegate->CompareHero(a, b) : a < b; }
};

// How a list splits its heroes into groups and orders each; see GameController::FilterHero.
class _IHeroArrange {
public:
    virtual ~_IHeroArrange() = default;
    virtual int GroupCount() = 0;
    virtual bool IsGroupHero(uint32_t heroId, int group) = 0;
    virtual HeroCompare GetSortOptr(int group) = 0;
};

class HeroArrangeBase : public HeroSortBase, public _IHeroArrange {
public:
    int GroupCount() override { return 0; }
    bool IsGroupHero(uint32_t /*heroId*/, int /*group*/) override { return false; }
    HeroCompare GetSortOptr(int group) override {
        m_sortedGroup = group;
        return {this};
    }

protected:
    // The group that CompareHero is being asked about.
    int GetSortedGroup() const { return m_sortedGroup; }

private:
    int m_sortedGroup = 0;
};
