/*
 * Takes the scale from the device's horizontal DPI alone; both axes then share it.
 */
#include "platform/twips.h"

#include <QPaintDevice>

#include "controls/controls.h"

namespace glyphmaze::platform {

TwipScale TwipScale::For(const QPaintDevice& device) {
  return TwipScale(static_cast<double>(device.logicalDpiX()) / kTwipsPerInch);
}

}  // namespace glyphmaze::platform
