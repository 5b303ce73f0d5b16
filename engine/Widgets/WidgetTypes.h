/*
 * Names the kinds of widget and the scrolling directions without needing any widget class.
 */
#pragma once

namespace engine {

enum class WidgetKind { Panel, Image, Button, Label, BitmapLabel, Bar, Scroll, List, Pages };

enum class ScrollDirection { Horizontal, Vertical, Both };

}  // namespace engine
