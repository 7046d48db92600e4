#pragma once
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

// Tween shortcuts for sound. Each targets its source, so it dies with it and
// Tweens::Kill(source) finds it; a null source gives a null handle (logged).

// The source's volume, ends clamped to 0..1 (music fades, the ambient level).
Tween DOFade(AudioSource* source, float endVolume, float seconds);

} // namespace engine
