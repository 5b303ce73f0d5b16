#pragma once

#include "Common/Engine.h"
#include "Skeleton/Armature.h"

struct _tagRES_HEROSKELETON;

// A hero, monster or effect skeleton, standing at the view's position. It works, doing nothing, without an armature.
class SkeletonView : public Node {
public:
    struct FileInfo {
        std::string path;
        std::string name;
    };

    explicit SkeletonView(std::string_view name);

    // A bare name stands for its ".ExportJson" file; a name with an extension is a file.
    static FileInfo ModifySkeletonFileInfo(std::string_view name);
    static void AddArmatureFileInfo(std::string_view path);
    static void RemoveArmaureFileInfo(std::string_view path);

    // A name or a file, loaded when need be; null for an empty one. An empty action plays nothing.
    static SkeletonView* CreateByCCS(std::string_view name, std::string_view action = {});
    // From a row of "hero_animation"; null without one.
    static SkeletonView* CreateArmature(const _tagRES_HEROSKELETON* row, std::string_view action = {});
    static SkeletonView* CreateArmature(uint32_t skeletonId, std::string_view action = {});

    const std::string& getSkeletonName() const { return m_skeletonName; }
    const std::string& getActionName() const { return m_actionName; }
    Armature* getArmature() const { return m_armature; }
    const _tagRES_HEROSKELETON* getSkeletonData() const { return m_row; }
    bool getStopAni() const { return m_stopped; }

    // False, with nothing changed, for an action that the skeleton lacks. "stand" waits for a "hit" to end.
    bool Play(std::string_view action, const PlayOptions& options = {});
    bool HasAction(std::string_view action) const { return m_armature && m_armature->hasMovement(action); }
    bool IsHit() const;
    void StopAni();
    void PauseAni();
    void ResumeAni();
    void SetSpeedScale(float scale);
    float GetSpeedScale() const { return m_armature ? m_armature->getSpeed() : 1; }
    // In seconds at normal speed.
    float GetRunningSequenceTime(std::string_view action) const;

    // These work on the armature, and leave other children of the view as they are.
    void RunAction(Action* action);
    void SetOpacity(uint8_t opacity);
    uint8_t GetOpacity() const { return m_armature ? m_armature->getOpacity() : 255; }
    void SetClr(Color3 color);
    // Written in decimal as RRRGGGBBB.
    void SetClr(uint32_t color);
    void ChangeToGray();
    Size GetSkeleteSize() const { return m_armature ? m_armature->getContentSize() : kStandInSize; }
    Bone* GetBone(std::string_view name) const { return m_armature ? m_armature->getBone(name) : nullptr; }

private:
    static constexpr Size kStandInSize{40, 40};  // of a skeleton that failed to load

    void StandAfterHit();

    std::string m_skeletonName;
    std::string m_actionName;
    Ref<Armature> m_armature;
    const _tagRES_HEROSKELETON* m_row = nullptr;
    bool m_stopped = false;
};
