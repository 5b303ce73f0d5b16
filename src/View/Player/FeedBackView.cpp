/*
 * Runs the feedback form: a main text, three contact boxes and a choice between two kinds. The
 * main text lives in the label kText, and its edit box holds it only during editing: Began copies
 * it into the box and Returned puts it back. Send therefore reads the main text from the label but
 * the contacts from their boxes, and sends only when CheckFields refuses nothing. The chosen kind
 * has no field of its own and is read from the visible tick.
 */
#include "View/Player/FeedBackView.h"

#include "Common/Global.h"
#include "Common/Msg.h"
#include "Common/Utf8.h"
#include "Model/Requests/PackSend.h"
#include "View/Widgets/FloatMsgView.h"
#include "View/Widgets/StaticControl.h"

namespace {
enum Tag {
    kForm = 20,  // the form body: tag 0 would name no widget
    kSend = 1,
    kClose = 2,
    kTextArea = 3,
    kPhoneArea = 4,
    kQqArea = 5,
    kEmailArea = 6,
    kChooseSuggestion = 7,
    kChooseBugReport = 8,
    kSuggestionTick = 9,
    kBugReportTick = 10,
    kText = 11,
};
enum Text : uint32_t {
    kSent = 10615,
    kNoText = 10616,
    kTextTooLong = 10617,
    kPhoneTooLong = 10618,
    kQqTooLong = 10619,
    kEmailTooLong = 10620,
    kEmailWithoutAt = 10629,
};
enum Kind : uint32_t { kSuggestion = 0, kBugReport = 1 };

constexpr int kMaxTextCharacters = 200;
constexpr int kMaxPhoneCharacters = 50;
constexpr int kMaxQqCharacters = 20;
constexpr int kMaxEmailCharacters = 100;
// Indexed by Box, as are kBoxAreas and kRises, so the three arrays must keep the same order and
// length.
constexpr size_t kBoxLimits[] = {600, 50, 20, 100};
constexpr Tag kBoxAreas[] = {kTextArea, kPhoneArea, kQqArea, kEmailArea};
// How far the form rises while a contact box is edited, to stay above the keyboard.
constexpr float kRises[] = {0, 147, 197, 247};
constexpr Color3 kInk{69, 12, 0};
constexpr float kFontSize = 18;
}  // namespace

// Returns the message id of the first rule broken, or 0 when the fields may be sent. Lengths are
// counted in characters: a text of 200 passes and one of 201 is refused.
uint32_t FeedBackView::CheckFields(const Fields& fields) {
    const int text = GetCharNumInString(fields.text);
    if (text == 0) return kNoText;
    if (text > kMaxTextCharacters) return kTextTooLong;
    if (GetCharNumInString(fields.phone) > kMaxPhoneCharacters) return kPhoneTooLong;
    if (GetCharNumInString(fields.qq) > kMaxQqCharacters) return kQqTooLong;
    if (GetCharNumInString(fields.email) > kMaxEmailCharacters) return kEmailTooLong;
    // The contacts may be left empty, so the sign is asked for only when an email was entered.
    if (!fields.email.empty() && !CheckStringHasAT(fields.email)) return kEmailWithoutAt;
    return 0;
}

bool FeedBackView::init() {
    // The text box, label 11 and the contact boxes all lie on the form body, which rises above the keyboard with them.
    for (int box = kTextBox; box < kBoxes; ++box) {
        EditBox* edit = StaticControl::CreateEditBox(
            Get(kBoxAreas[box]),
            {.maxLength = kBoxLimits[box],
             .listener = [this, box](EditBox*, EditEvent event) { OnEditEvent(static_cast<Box>(box), event); },
             .background = "n_icon_null.png",
             .fontColor = kInk});
        edit->setFontSize(kFontSize);
        edit->setTouchPriority(EditBox::kDefaultPriority);
        m_boxes[box] = edit;
    }
    Get<Label>(kText).setColor(kInk);
    // The form's resting height, from which MoveFields works out each position. It has to be read
    // before the first rise.
    m_formY = Get(kForm).getPosition().y;
    // The ticks are the only record of the kind, so one must be set from the start. A suggestion
    // is the default.
    ChooseKind(false);
    return true;
}

void FeedBackView::OnEditEvent(Box box, EditEvent event) {
    EditBox& edit = *m_boxes[box];
    switch (event) {
    case EditEvent::Began:
        edit.setPlaceholder({});
        if (box == kTextBox) {
            // The label is hidden while its text stands in the box, or the two would be drawn over
            // each other.
            SetWidgetVisible(kText, false);
            edit.setText(Get<Label>(kText).getText());
        }
        MoveFields(kRises[box]);
        break;
    case EditEvent::Ended:
        // When the player goes straight to another box, that one may already be in edit. Lowering
        // the form then would undo the rise made for it.
        if (std::ranges::none_of(m_boxes, [](const Ref<EditBox>& other) { return other->isEditing(); })) MoveFields(0);
        break;
    case EditEvent::Returned:
        if (box == kTextBox) {
            SetText(kText, edit.getText());
            SetWidgetVisible(kText, true);
            // The label holds the text again, so the box is emptied to keep it from showing twice.
            edit.setText({});
        }
        break;
    default: break;
    }
}

void FeedBackView::MoveFields(float rise) {
    Widget& form = Get(kForm);
    // The rise is added to the resting height, not to the present one, so rises do not pile up:
    // from the phone box to the email box the form goes from 147 to 247, not to 394. A rise of 0
    // brings it back to rest.
    form.setPosition({form.getPosition().x, m_formY + rise});
}

void FeedBackView::ChooseKind(bool bugReport) {
    SetWidgetVisible(kSuggestionTick, !bugReport);
    SetWidgetVisible(kBugReportTick, bugReport);
}

void FeedBackView::Send() {
    const Fields fields{.text = Get<Label>(kText).getText(),
                        .phone = m_boxes[kPhoneBox]->getText(),
                        .qq = m_boxes[kQqBox]->getText(),
                        .email = m_boxes[kEmailBox]->getText()};
    // The refusal is itself the id of the message to show. The form stays open with its contents,
    // so the player can correct them.
    if (const uint32_t refusal = CheckFields(fields)) return ShowTip(refusal);
    const uint32_t kind = GetWidgetVisible(kBugReportTick) ? kBugReport : kSuggestion;
    PackSend::singleton()->SendFeedBack(kind, fields.text, fields.phone, fields.qq, fields.email);
    ShowTip(kSent);
    close();
}

void FeedBackView::close() {
    removeFromParent();
}

void FeedBackView::OnTap(int tag) {
    switch (tag) {
    case kSend: Send(); break;
    case kClose: close(); break;
    case kChooseSuggestion: ChooseKind(false); break;
    case kChooseBugReport: ChooseKind(true); break;
    }
}
