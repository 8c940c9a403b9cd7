#pragma once
// The scenes of the app shell: the entry splash and the party intro.

namespace content {

// "Splash": the main camera carries the host bridge; LoadMain opens the start menu.
void BuildSplash();
// "Intro": opens the party menu, sets the language and creates the persistent party options
// and interstitial facade, so every road into "menu" has them.
void BuildIntro();

}  // namespace content
