/*
 * Gathers keyboard input in m_draft while editing is open and moves the final text to m_inputText
 * when it ends. Losing the focus ends it with the current draft and without the callback.
 */
#include "Platform/SYTextView.h"

#include <utility>

#include "Common/Engine.h"
#include "Common/Utf8.h"
#include "Scene/Stage.h"

namespace {
constexpr int kMaxCharacters = 200;
}

SYTextView* SYTextView::singleton() {
    static const Ref<SYTextView> view = makeRef<SYTextView>();
    return view;
}

void SYTextView::CreateTextView(std::string text, Callback callback) {
    if (std::exchange(m_open, true)) return;
    m_inputText.clear();
    m_draft = std::move(text);
    m_callback = std::move(callback);
    Stage::instance().keyboard().focus(this, this);
}

void SYTextView::CompeleteEditJNI(std::string text) {
    m_open = false;
    m_inputText = std::move(text);
}

void SYTextView::CompeleteEdit(std::string text) {
    CompeleteEditJNI(std::move(text));
    if (m_callback) m_callback(m_inputText);
}

void SYTextView::insertText(std::string_view text) {
    // The limit counts characters, not bytes, and the excess goes from the end: 198 characters
    // plus 5 leave 200.
    m_draft += text;
    while (GetCharNumInString(m_draft) > kMaxCharacters) deleteBackward();
}

void SYTextView::deleteBackward() {
    // Asking for one byte less cuts into the last character, which then goes as a whole.
    if (!m_draft.empty()) m_draft.resize(CutUtf8(m_draft, m_draft.size() - 1).size());
}
