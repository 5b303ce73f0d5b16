#pragma once

// The bag and the materials, each with its entry of the title bar's menu in focus.
bool OpenBackpackView();
bool OpenMaterialView();
