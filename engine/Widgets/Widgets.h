#pragma once

// Everything that a screen built from a layout is likely to use.
#include "Widgets/BitmapLabel.h"
#include "Widgets/Button.h"
#include "Widgets/ImageBox.h"
#include "Widgets/Label.h"
#include "Widgets/Layouts.h"
#include "Widgets/ListView.h"
#include "Widgets/PageView.h"
#include "Widgets/Panel.h"
#include "Widgets/ProgressBar.h"
#include "Widgets/ScrollView.h"
#include "Widgets/TouchGroup.h"
