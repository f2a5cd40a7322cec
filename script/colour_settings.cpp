/*
 * Defines the one shared table of colour triples; it stays zeroed until set.
 */
#include "script/colour_settings.h"

namespace lume::script {

ColourSettingsTable ColourSettings;

}  // namespace lume::script
