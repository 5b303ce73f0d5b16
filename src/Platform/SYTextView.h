#pragma once

#include <functional>
#include <string>

#include "Input/Keyboard.h"

// Takes one text from the host's keyboard, without an edit box. No screen of the game uses it.
class SYTextView final : public engine::Object, private engine::TextReceiver {
public:
    using Callback = std::function<void(const std::string&)>;

    static SYTextView* singleton();

    // Begins editing `text`, unless editing is under way.
    void CreateTextView(std::string text, Callback callback);
    // Both end editing; only the second calls back.
    void CompeleteEditJNI(std::string text);
    void CompeleteEdit(std::string text);
    void CloseTextVidw() {}

    const std::string& getInputText() const { return m_inputText; }
    void setInputText(std::string text) { m_inputText = std::move(text); }
    void setUseEditMsg(bool open) { m_open = open; }

private:
    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void onFocusLost() override { CompeleteEditJNI(m_draft); }

    std::string m_draft;
    std::string m_inputText;
    Callback m_callback;
    bool m_open = false;
};
