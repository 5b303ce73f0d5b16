#pragma once

// The climb's map, when the role's level allows it; an open one is raised.
bool OpenZorevEvadidView();
void CloseZorevEvadidView();
