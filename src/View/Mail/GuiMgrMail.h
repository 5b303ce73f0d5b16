#pragma once

// Asks for the mails; the reply opens the mail list.
void OpenMailBox();
