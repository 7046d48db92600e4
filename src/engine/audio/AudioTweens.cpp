/*
 * Turns a fade request into a tween on the source's volume field, clamping the end volume first.
 */
#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween DOFade(AudioSource* source, float endVolume, float seconds) {
    return Tweens::To(source, &AudioSource::volume, Mathf::Clamp01(endVolume), seconds, "DOFade");
}

} // namespace engine
