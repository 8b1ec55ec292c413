/*
 * Settles at start which one state a lamp answers to: green outranks red, and a lamp with neither
 * flag counts as yellow.
 */
#include "traffic/Lights.h"

#include "traffic/SemiUnit.h"

void Lights::OnStart() {
    if (Green) {
        TypeLight = SemiUnit::kGreen;
        Red = Yelow = false;
    } else if (Red) {
        TypeLight = SemiUnit::kRed;
        Yelow = Green = false;
    } else {
        TypeLight = SemiUnit::kYellow;
        Green = Red = false;
    }
}
