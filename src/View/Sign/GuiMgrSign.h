#pragma once

// Opens the calendar and asks for the month's sign-ins; the reply builds it.
bool OpenSignView();
