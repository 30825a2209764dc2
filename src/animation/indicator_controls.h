// The picture controls of the meters, the transistor tints, the charge bar and the plus marks.
#pragma once

#include "toolkit/image.h"

namespace monostabil {

// The three needle pictures of one meter and the tint of the transistor it watches.
struct MeterControls {
  TImage* at_zero = nullptr;
  TImage* at_mid = nullptr;
  TImage* at_ucc = nullptr;
  TImage* tint = nullptr;
};

struct IndicatorControls {
  MeterControls left;         // Image64, Image66, Image68 and the T1 tint Image26
  MeterControls right;        // Image73, Image71, Image69 and the T2 tint Image27
  TImage* Image59 = nullptr;  // charge bar
  TImage* Image62 = nullptr;  // plus mark left of C
  TImage* Image63 = nullptr;  // plus mark right of C
};

}  // namespace monostabil
