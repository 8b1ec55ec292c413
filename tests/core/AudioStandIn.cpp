#include "core/AudioStandIn.h"
