/*
 * Turns an effect's enum value into the two strings needed to play it: the skeleton's file name
 * and the animation inside that file. The pairs stand in one constant table, which GetSpecialName
 * searches from the top. Nothing is loaded or played here, so a wrong string goes unnoticed until
 * a caller uses it.
 */
#include "View/Widgets/SpecialEffect.h"

#include <utility>

namespace ViewSpecialEffect {
namespace {
using enum eTAG_VIEWSPECIALEFFECT;

// One row for each enumerator; a new enumerator needs a row here too, as the compiler does not ask
// for one. Rows are found by their key and not by their place, so their order is free, but of two
// rows with the same key only the first would be found. Several keys may share a file and differ
// in the animation, as FeteStar1 to FeteStar5 do, or share both strings, as HeroDrawn1 to
// HeroDrawn5 and HeroGained1 to HeroGained5 do. Changing the shared effect therefore means
// changing each of those rows.
constexpr std::pair<SpecialEffect, Name> kEffects[] = {
    {WinOneStar, {"uieffect_zhandou_shengli_xingxingaddwenzi", "Animation1_yixing"}},
    {WinTwoStars, {"uieffect_zhandou_shengli_xingxingaddwenzi", "Animation1_liangxing"}},
    {WinThreeStars, {"uieffect_zhandou_shengli_xingxingaddwenzi", "Animation1_sanxing"}},
    {WinTitle, {"uieffect_zhandou_shengli_xingxingaddwenzi", "Animation1_wenzi"}},
    {PopupRays, {"uieffect_jinhuatanchuangguangmang", "Animation1"}},
    {BronzeBoxOpen, {"uieffect_qifu_tongding", "Animation1"}},
    {GoldBoxOpen, {"uieffect_qifu_jinding", "Animation1"}},
    {JadeBoxOpen, {"uieffect_qifu_yuding", "Animation1"}},
    {BronzeBoxIdle, {"uieffect_qifu_tongding", "Animation1_Copy1"}},
    {GoldBoxIdle, {"uieffect_qifu_jinding", "Animation1_Copy1"}},
    {JadeBoxIdle, {"uieffect_qifu_yuding", "Animation1_Copy1"}},
    {PrizeFlight, {"uieffect_qifu_zhuangbeifeichu_feichu", "Animation1_putongzhuangbei_feichu"}},
    {PrizeBurstBlue, {"uieffect_qifu_zhuangbeifeichu_baozhalanse", "Animation2_baozhalanse"}},
    {PrizeBurstGreen, {"uieffect_qifu_zhuangbeifeichu_baozhalvse", "Animation3_baozhalv"}},
    {PrizeBurstPurple, {"uieffect_qifu_zhuangbeifeichu_baozhazise", "Animation4_baozhazise"}},
    {PrizeGlowPurple, {"uieffect_qifu_zhuangbeifeichu_ziseliuguang", "Animation7_ziguang"}},
    {PrizeGlowGreen, {"uieffect_qifu_zhuangbeifeichu_lvseliuguang", "Animation5_lvguang"}},
    {PrizeGlowBlue, {"uieffect_qifu_zhuangbeifeichu_lanseliuguang", "Animation6_languang"}},
    {ItemMade, {"uieffect_hechengzhuangbei_querenhecheng", "Animation1"}},
    {ExpItemUsed, {"uieffect_jingyandao_chitaoziyanshi", "Animation1"}},
    {ExpLevelUp, {"uieffect_jingyandaojunshenjitanchuang", "Animation1"}},
    {AdvanceButtonGlow, {"uieffect_shengjiang_jinjiejinhuafaguanganniu", "Animation1"}},
    {SummonFrameGlow, {"uieffect_zhaohuanshenjiang_biankuangliuti", "Animation1"}},
    {HeroDrawn1, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroDrawn2, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroDrawn3, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroDrawn4, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroDrawn5, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {Loading, {"uieffect_jiazai", "Animation1"}},
    {GuideHint, {"uieffect_xinshouzhiyin", "Animation1"}},
    {GuidePointer, {"uieffect_xinshouzhiyin", "Animation1"}},
    {HeroGained1, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroGained2, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroGained3, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroGained4, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroGained5, {"uieffect_qifu_choudaoshenjiang", "Animation1"}},
    {HeroGainedLoop, {"uieffect_qifu_choudaoshenjiang", "Animation1_xunhuan"}},
    {FeteWhirl, {"uieffect__jilianfabao", "Animation1"}},
    {FeteStar1, {"uieffect__jilianfabao", "Animation1_xing1"}},
    {FeteStar2, {"uieffect__jilianfabao", "Animation1_xing2"}},
    {FeteStar3, {"uieffect__jilianfabao", "Animation1_xing3"}},
    {FeteStar4, {"uieffect__jilianfabao", "Animation1_xing4"}},
    {FeteStar5, {"uieffect__jilianfabao", "Animation1_xing5"}},
    {HeroLevelUp, {"uieffect_zhandoushengli_renwushengji", "Animation1"}},
    {ClimbGoldBoxIdle, {"uieffect_danaotiangongdaiji", "Animation2_jinding"}},
    {ClimbBronzeBoxIdle, {"uieffect_danaotiangongdaiji", "Animation2_tongding"}},
    {ClimbSilverBoxIdle, {"uieffect_danaotiangongdaiji", "Animation2_landing"}},
    {ClimbGoldBoxOpen, {"uieffect_danaotiangong_jinding", "Animation1_jinding"}},
    {ClimbBronzeBoxOpen, {"uieffect_danaotiangong_tongding", "Animation1_tongding"}},
    {ClimbSilverBoxOpen, {"uieffect_danaotiangong_yinding", "Animation1_landing"}},
    {PrayArrow, {"uieffect_qifu_xialafuhao", "Animation1"}},
    {SignIn, {"uieffect_main_qiandao", "Animation1"}},
    {FactionTree, {"uieffect_shenmu", "Animation1"}},
    {FactionTreeSecond, {"uieffect_shenmu", "Animation1_Copy1"}},
    {Dinner, {"uieffect_yanhuitexiao", "Animation1"}},
    {DinnerSecond, {"uieffect_yanhuitexiao", "Animation2"}},
    {FactionStronghold, {"uieffect_menpai_zhanjudian", "Animation1"}},
    {EscortBuild, {"uieffect_husong_chuangjiantankuang", "Animation1"}},
    {EscortBuildSecond, {"uieffect_husong_chuangjiantankuang", "Animation2"}},
    {GiftBagBox, {"uieffect_viplibao_baoxiangdonghua", "Animation1"}},
    {GiftBagSelected, {"uieffect_viplibao_xuanzhongtishi", "Animation1"}},
    {GiftBagPrize, {"uieffect_viplibao_huodeiwupin", "Animation1"}},
    {GiftBagPrizeLoop, {"uieffect_viplibao_huodeiwupin", "Animation1_xunhuan"}},
};
}  // namespace

// The two pointers in the result lead to string literals, so they stay valid for the whole run and
// the caller has nothing to free. Both strings are handed out exactly as written in the table, so
// irregular spellings, such as the double underscore in "uieffect__jilianfabao", are part of the
// name.
std::optional<Name> GetSpecialName(SpecialEffect effect) {
    // The scan is linear, which suits a table of a few dozen rows. JadeBoxIdle, for example, is
    // compared with the rows above it and then gives "uieffect_qifu_yuding" with
    // "Animation1_Copy1".
    for (const auto& [known, name] : kEffects) {
        if (known == effect) return name;
    }
    // Reached only by a value that is no enumerator, such as 6 or 14 cast to the enum.
    return std::nullopt;
}

}  // namespace ViewSpecialEffect
