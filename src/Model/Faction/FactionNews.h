#pragma once

// What waits for a faction's member, for the red points of the town and of the faction's own page.
bool IsTreeCanCasting();
bool IsDinnerCanJoin();
