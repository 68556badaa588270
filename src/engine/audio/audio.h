// Registration of the sound's classes, and the loader that gives bundles their clips.
#pragma once

namespace Braxo {

// Makes clips, mixers, mixer groups and sources known to creation by class name, and reads the
// audio entries of bundles (WAV files) into clips named after their entries.
void registerAudioTypes();

}  // namespace Braxo
