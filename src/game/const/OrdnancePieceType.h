#pragma once
// The universal ordnance piece, counted beside every other piece.
namespace game::OrdnancePieceType {

inline constexpr int Universal = 301;

}  // namespace game::OrdnancePieceType
