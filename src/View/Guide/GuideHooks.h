#pragma once

#include "View/Guide/GuideStep.h"

// The extra condition of the steps that lead into a building: they wait while a shop is being opened.
bool AdditionalStepActiveCondition(GuideStep step);

// Asked before a step is looked for. It may prepare the step; false makes the step wait.
bool GuidePreActiveProcess(GuideStep step);
