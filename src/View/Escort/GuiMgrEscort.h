#pragma once

// Opens the escort road on what the server last told of it. False when it is open already.
bool OpenEscortView();
