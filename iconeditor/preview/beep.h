#pragma once
// The Preview windows' refusal: a beep. Counted, so that tests can hear it.
namespace icon::preview {

void Beep();
int BeepsSoFar();

}  // namespace icon::preview
