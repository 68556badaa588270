// Makes the particle classes known to creation by name and defines the particle shaders, so that
// content can name both. The app calls it once at start, before it loads any bundle.
#pragma once

namespace Braxo {

void registerParticleTypes();

}  // namespace Braxo
