/*
 * Names the colours shared across the game as compile-time constants, converted from hex strings
 * by engine::Hex; being inline, each has one definition however many source files include it.
 */
#pragma once
/// The game's colours, for screens and sprites alike.

#include "engine/ui/Color.h"

namespace content::palette {

inline constexpr engine::Color kNavy = engine::Hex("#14213d");
inline constexpr engine::Color kNavyDeep = engine::Hex("#0c1529");
inline constexpr engine::Color kTaxiYellow = engine::Hex("#ffc21a");
inline constexpr engine::Color kGoGreen = engine::Hex("#2fd37a");
inline constexpr engine::Color kStopRed = engine::Hex("#ff6b5e");
inline constexpr engine::Color kMuted = engine::Hex("#b8c2d9");
inline constexpr engine::Color kWhite = engine::Hex("#ffffff");
inline constexpr engine::Color kBlack = engine::Hex("#000000");

}  // namespace content::palette
