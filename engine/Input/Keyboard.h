#pragma once

#include "Core/Object.h"

#include <string_view>
#include <vector>

namespace engine {

class Layer;

enum class Key { Back, Menu };

/// What typed text goes to. Texts are UTF-8.
class TextReceiver {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    /// The input method's unfinished text, shown until insertText() replaces it.
    virtual void setComposition(std::string_view /*text*/) {}
    /// Editing has ended, by the return key or otherwise.
    virtual void onFocusLost() = 0;

protected:
    ~TextReceiver() = default;
};

/// Hardware keys and typed text. Both are delivered at once, also while the stage is paused.
class Keyboard {
public:
    /// While text is being typed the back key only ends that.
    void press(Key key);

    /// Takes the focus from whoever has it. `owner` is the object that `receiver` is part of.
    void focus(Object* owner, TextReceiver* receiver);
    /// Ends editing; this is what the return key does.
    void blur();
    /// Null when nothing takes text.
    TextReceiver* focused() const { return m_owner ? m_receiver : nullptr; }
    Object* focusOwner() const { return m_owner; }

    void insertText(std::string_view text);
    void deleteBackward();
    void setComposition(std::string_view text);

private:
    friend class Layer;

    void add(Layer& layer);
    void remove(Layer& layer);

    std::vector<Weak<Layer>> m_layers;
    Weak<Object> m_owner;
    TextReceiver* m_receiver = nullptr;
};

}  // namespace engine
