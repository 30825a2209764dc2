#include "platform/view/desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

namespace monostabil {

namespace {

constexpr double kBaseDpi = 96.0;

std::string_view Trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && blank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// A positive decimal number written as digits with at most one point ("192", "144.5"),
// read without the C library so that a locale with a decimal comma cannot change it.
std::optional<double> PositiveDecimal(std::string_view s) {
  double value = 0;
  double place = 0;  // the value of the next digit after the point; 0 before the point
  bool digits = false;
  for (const char c : s) {
    if (c == '.' && place == 0) {
      place = 0.1;
    } else if (c >= '0' && c <= '9') {
      digits = true;
      if (place == 0) {
        value = value * 10 + (c - '0');
      } else {
        value += (c - '0') * place;
        place /= 10;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!digits || !std::isfinite(value) || value <= 0) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> ScaleOfDpi(double dpi) {
  if (!std::isfinite(dpi) || dpi <= 0) {
    return std::nullopt;
  }
  return dpi / kBaseDpi;
}

// Xft.dpi / 96 from the resource lines "name:\tvalue"; the last line of that name counts,
// as it does for the X resource manager.
std::optional<double> XftScale(std::string_view resources) {
  std::optional<double> scale;
  while (!resources.empty()) {
    const size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(std::min(end + 1, resources.size()));
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && Trimmed(line.substr(0, colon)) == "Xft.dpi") {
      const std::optional<double> dpi = PositiveDecimal(Trimmed(line.substr(colon + 1)));
      scale = dpi ? ScaleOfDpi(*dpi) : std::nullopt;
    }
  }
  return scale;
}

// GDK_SCALE is a whole number of at least 1.
std::optional<double> GdkScale(std::string_view text) {
  text = Trimmed(text);
  const std::optional<double> value = PositiveDecimal(text);
  if (!value || text.find('.') != std::string_view::npos) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

double DesktopScale(const DesktopScaleSources& sources) {
  if (const std::optional<double> windows = ScaleOfDpi(sources.windows_dpi)) {
    return *windows;
  }
  const std::optional<double> xft = XftScale(sources.x_resources);
  const std::optional<double> gdk = GdkScale(sources.gdk_scale);
  if (xft || gdk) {
    return std::max(xft.value_or(0.0), gdk.value_or(0.0));
  }
  return ScaleOfDpi(sources.sdl_dpi).value_or(1.0);
}

}  // namespace monostabil
