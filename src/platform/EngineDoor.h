// The engine's whole door to the game: every engine type, operation and
// facility game components may use comes through this header, and game code
// includes no other platform header (the one that wires a running game,
// game/GameSetup, is the builder side and sees more). The engine itself comes
// through as GameEngine, never the whole Engine: setup and hosting (making
// objects, systems, services, scene sources, the frame loop) stay out of
// reach, and so do builder internals (dormant objects, the object and
// component hooks).
// Depends on: every platform module below; no backend header.
//
// GameEngine, reached by Component::engine() or GameEngine::current():
//   findFirst<T>, findAll<T>, findWithTag, findAllWithTag   lookups of live, active objects
//   instantiate, destroy, keepAlive                          spawning and lifetime
//   loadScene, loadSceneAsync, sceneLoaded                   scene changes
//   time, random, service<T>                                 clock, shared generator, facilities
// The platform is told, never guesses, what it follows and steers: the
// camera's follow target (Camera::setFollow, scene field "follow") and the
// joystick's focus (Joystick::setFocus).
// Component operations: startSequence, seconds, invoke, getComponent, ...
#pragma once

// core: the game-facing engine, objects, components, references, sequences,
// the type registry
#include "platform/core/Component.h"
#include "platform/core/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalDate.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/core/Random.h"
#include "platform/core/Sequence.h"
#include "platform/core/TypeRegistry.h"
// widgets, sound, tweens, models, input, colliders
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipField.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Collider.h"
#include "platform/render_model/Animator.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/ParticleSystem.h"
#include "platform/tween/TweenFields.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UnitInterval.h"
// outside facilities
#include "platform/ads/AdProvider.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedVideo.h"
#include "platform/app/AppServices.h"
#include "platform/app/PlatformKind.h"
#include "platform/game_services/GameServices.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/PreferenceStore.h"

namespace ww {

// The facilities of the current engine, in one place; each is nullptr when
// the running game has none (a test of a single component).
AdProvider* ads();
AppServices* app();
GameServices* gameServices();
AudioSystem* audioSystem();
LocalDate today();  // the fixed date if set, else the system's local date

}  // namespace ww
