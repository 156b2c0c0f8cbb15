// The local player of the MOBA mode. In a match it walks, fights and picks up as the world's local player does;
// the lobby's rules on taps and money live with the windows and handlers that apply them.
#pragma once

#include "Classes/Actors/CPlayerSelfCL.h"

class MOBAPlayerSelfCL final : public CPlayerSelfCL {};
