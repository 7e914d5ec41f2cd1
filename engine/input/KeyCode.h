#pragma once
// Keys the client reacts to. Letters and digits carry their ASCII codes.
namespace engine {

enum class KeyCode : int {
    Unknown = 0,
    Back = 1,  // the phone's back key; Escape on the desktop
    Menu = 2,
    Enter = 13,
    Space = 32,
    Digit0 = '0',
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A = 'A',
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

}  // namespace engine
