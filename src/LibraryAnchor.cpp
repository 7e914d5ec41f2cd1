// A library whose folders hold no sources yet still needs one translation unit.
