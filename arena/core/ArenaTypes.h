/*
 * Names the kinds and states that the arena's code compares, switches on and indexes with.
 */
#pragma once
// The arena's enumerations. Their numbers are stored in the save file or used as indices, so
// they never change.

namespace Dunmarsh {

enum class EnemyType { E_ZOMBIE = 0, E_NURSE = 1, E_TANK = 2, E_HUNTER = 3, E_BOOMER = 4, E_SWAT = 5 };
// Not derived from the enum: a kind added above has to be counted here as well.
constexpr int kEnemyTypeCount = 6;

enum class AvatarType {
  Human = 0,
  Plumber = 1,
  Nerd = 2,
  Doctor = 3,
  Cowboy = 4,
  Swat = 5,
  Marine = 6,
  EnegyArmor = 7,
  // Not an avatar: as the values start at 0, it equals the number of entries before it.
  AvatarCount = 8
};
constexpr int kAvatarCount = 8;

enum class AvatarState { Avaliable = 0, NotAvaliable = 1, ToBuy = 2 };

enum class WeaponType {
  NoGun = 0,
  AssaultRifle = 1,
  ShotGun = 2,
  RocketLauncher = 3,
  MachineGun = 4,
  LaserGun = 5,
  Sniper = 6,
  Saw = 7,
  GrenadeRifle = 8,
  NurseSaliva = 9
};

enum class WeaponExistState { Locked = 0, Unlocked = 1, Owned = 2 };

enum class WeaponBuyStatus { Locked = 0, NotEnoughCash = 1, Succeed = 2 };

enum class PlayingState { GamePlaying = 0, GameWin = 1, GameLose = 2, GameQuit = 3 };

enum class IAPName { Cash50W = 0, Cash120W = 1, Cash270W = 2, Cash750W = 3, Cash1650W = 4, None = 5 };

enum class CameraType { TPSCamera = 0, TopWatchingCamera = 1 };

// Pick-up kinds.
enum class ItemType {
  Hp = 0,
  Power = 1,
  Gold = 2,
  // The weapon pick-ups do not share WeaponType's numbers: ShotGun is 4 here and 2 there, so
  // converting between them needs a mapping, not a cast.
  AssaultGun = 3,
  ShotGun = 4,
  RocketLauncer = 5,
  LaserGun = 6,
  Sniper = 7,
  MachineGun = 8,
  Saw = 9,
  Random = 10,
  RandomBullets = 11
};

}  // namespace Dunmarsh
