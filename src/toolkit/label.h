// One line of text on the parent's colour. The label sizes itself to its caption and keeps
// its Left and Top when the caption changes.
#pragma once

#include <memory>
#include <string>

#include "toolkit/control.h"

namespace monostabil {

class TLabel : public TControl {
 public:
  TLabel(std::string name, std::shared_ptr<const Font> font);

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 protected:
  void Paint(Canvas& canvas) override;

 private:
  std::shared_ptr<const Font> font_;
  std::string caption_;
  std::u32string text_;
};

}  // namespace monostabil
