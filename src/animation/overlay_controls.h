// The 29 picture controls that carry the marching current strips over the diagram, by name;
// overlay_table.h says how each is built, placed, thickened and shown.
#pragma once

#include "toolkit/image.h"

namespace monostabil {

struct OverlayControls {
  // Red strips: collector and emitter currents, supply and ground rails.
  TImage* Image1 = nullptr;   // top rail from R1 to just past R3
  TImage* Image5 = nullptr;   // top rail from R3 to R4
  TImage* Image7 = nullptr;   // top rail from R4 to the +Ucc terminal
  TImage* Image12 = nullptr;  // R1's upper lead
  TImage* Image13 = nullptr;  // R4's upper lead
  TImage* Image18 = nullptr;  // T1's collector lead
  TImage* Image19 = nullptr;  // R1's lower lead
  TImage* Image21 = nullptr;  // R4's lower lead
  TImage* Image23 = nullptr;  // T2's collector lead
  TImage* Image24 = nullptr;  // T1's emitter lead
  TImage* Image25 = nullptr;  // T2's emitter lead
  TImage* Image6 = nullptr;   // ground rail between the emitters
  TImage* Image29 = nullptr;  // ground rail to the ground terminal
  // Blue strips: R3, base currents, capacitor current.
  TImage* Image11 = nullptr;  // R3's upper lead
  TImage* Image32 = nullptr;  // R3's lower lead
  TImage* Image35 = nullptr;  // T1's base line
  TImage* Image37 = nullptr;  // T2's base line
  TImage* Image39 = nullptr;  // middle line from T1's collector to R2
  TImage* Image8 = nullptr;   // middle line from R2 to the diagonal
  TImage* Image43 = nullptr;  // middle line from R3's node to C
  TImage* Image2 = nullptr;   // middle line from C to the output node
  TImage* Image3 = nullptr;   // diagonal into T2's base
  TImage* Image10 = nullptr;  // diagonal into T1's base
  // Blue twins of red strips, shown only under their own rules.
  TImage* Image16 = nullptr;  // timing: on Image1
  TImage* Image17 = nullptr;  // timing: on Image5
  TImage* Image20 = nullptr;  // timing: on Image12
  TImage* Image22 = nullptr;  // timing: on Image19
  TImage* Image14 = nullptr;  // charging: on Image13
  TImage* Image15 = nullptr;  // charging: on Image21
};

}  // namespace monostabil
