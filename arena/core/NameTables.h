/*
 * Gathers strings and numbers that several classes must agree on, so that a spelling or a tuning
 * value changes in one place. Everything is static constexpr, so the structs are never
 * instantiated and serve as named scopes. The strings are plain C pointers: == between two of them
 * compares addresses, and + needs a std::string on one side. Names have to match the models,
 * scenes and configuration exactly, case included, since a miss may pass quietly: Player::Animate
 * simply returns for an unknown clip.
 */
#pragma once
// The arena's fixed vocabularies: scene, weapon, tag, timer, layer, sound, clip and bone names,
// and the tuning constants the player, weapons, cameras and items share.

namespace Dunmarsh {

struct SceneName {
  static constexpr const char* START_MENU = "StartMenuUI";
  static constexpr const char* ARENA_MENU = "ArenaMenuUI";
  static constexpr const char* MAP = "MapUI";
  static constexpr const char* SCENE_ARENA = "Dunmarsh_Arena";
  static constexpr const char* SCENE_VILLAGE = "Dunmarsh_Village";
  static constexpr const char* SCENE_PARKING = "Dunmarsh_ParkingLot";
  static constexpr const char* SCENE_HOSPITAL = "Dunmarsh_Hospital";
  static constexpr const char* SCENE_TUTORIAL = "Dunmarsh_Tutorial";
};

// The weapons' names: the "name" attributes of the configuration.
struct GunName {
  // Several values differ from their identifiers: GATLIN is "Gatling", SNIPER is "PGM" and SAW is
  // "Chainsaw". Match configuration text against the constant, not against the identifier's
  // spelling.
  static constexpr const char* M4 = "M4";
  static constexpr const char* AK47 = "AK-47";
  static constexpr const char* MP5 = "MP5";
  static constexpr const char* AUG = "AUG";
  static constexpr const char* P90 = "P90";
  static constexpr const char* WINCHESTER1200 = "Winchester 1200";
  static constexpr const char* REMINGTON870 = "Remington 870";
  static constexpr const char* XM1014 = "XM 1014";
  static constexpr const char* GATLIN = "Gatling";
  static constexpr const char* LASERGUN = "Laser";
  static constexpr const char* RPG = "RPG-7";
  static constexpr const char* SNIPER = "PGM";
  static constexpr const char* SAW = "Chainsaw";
};

struct TagName {
  static constexpr const char* GRAVE = "Grave";
  // Player::UpdateNearestWayPoint searches by this tag, but an object counts only if it also
  // carries a WayPointScript.
  static constexpr const char* WAYPOINT = "WayPoint";
};

// Slots of the shared timer manager.
struct TimerName {
  static constexpr int ZOMBIE_AUDIO = 0;
  // One slot serves all nurses, since both the index and the manager are shared.
  static constexpr int NURSE_AUDIO = 1;
  static constexpr int AUTOLOCK = 2;
  static constexpr int GUNFIRE_ANIMATION = 3;
};

// Layer indices, not masks: a ray test takes 1 << index. WALL | FLOOR is (1 << 11) | (1 << 15) =
// 2048 + 32768 = 34816. An index has to stay within 0..31 to fit a 32-bit mask, and it has to
// equal the layer set on the objects themselves.
struct PhysicsLayer {
  static constexpr int Default = 0;
  static constexpr int PLAYER = 8;
  static constexpr int ENEMY = 9;
  static constexpr int WALL = 11;
  static constexpr int SCENE_OBJECT = 13;
  static constexpr int FLOOR = 15;
  static constexpr int TRANSPARENT_WALL = 16;
  static constexpr int SKY = 17;
  static constexpr int DEADBODY = 18;
  static constexpr int WOODBOX = 19;
  static constexpr int ITEMS = 20;
  static constexpr int PLAYER_WEAPON = 21;
  static constexpr int TANK_WALL = 22;
  static constexpr int WOODBOX_AIM = 23;
};

// Names of the sound children of a model.
struct AudioName {
  // Player::Init registers GETITEM, DEAD, SWITCH and WALK from the avatar's "Audio" child; a
  // further player sound has to be added to that list as well.
  static constexpr const char* ATTACK = "Attack";
  static constexpr const char* SHOUT = "Shout";
  static constexpr const char* DEAD = "Dead";
  static constexpr const char* WALK = "Walk";
  static constexpr const char* SPECIAL = "Special";
  static constexpr const char* GETITEM = "GetItem";
  static constexpr const char* SWITCH = "Switch";
};

// Clip names of the player and enemy models.
struct AnimationName {
  // Base name to which Player appends the suffix of the weapon in hand: with "_Saw" it becomes
  // "Idle01_Saw".
  static constexpr const char* PLAYER_IDLE = "Idle01";
  static constexpr const char* PLAYER_RUN = "Run01";
  static constexpr const char* PLAYER_SHOT = "Shoot01";
  static constexpr const char* PLAYER_SHOT02 = "Shoot02";
  static constexpr const char* PLAYER_RUNFIRE = "RunShoot01";
  static constexpr const char* PLAYER_RUNFIRE02 = "RunShoot02";
  static constexpr const char* PLAYER_RUN02 = "Run02";
  // Player::Animate compares this name whole, so the hit clip takes no weapon suffix.
  static constexpr const char* PLAYER_GOTHIT = "Damage01";
  // Also serves as a prefix test: a clip starting with it may interrupt the hit clip.
  static constexpr const char* PLAYER_DEATH = "Death0";  // + 1..3
  static constexpr const char* PLAYER_STANDBY = "Standby03";
  static constexpr const char* ENEMY_IDLE = "Idle01";
  static constexpr const char* ENEMY_RUN = "Run";
  static constexpr const char* ENEMY_RUN01 = "Forward01";
  static constexpr const char* ENEMY_RUN02 = "Forward02";
  static constexpr const char* ENEMY_RUN03 = "Forward03";
  // Same text as PLAYER_RUN02, but looked up on a different model, so the two may change
  // separately.
  static constexpr const char* ENEMY_PATROL = "Run02";
  static constexpr const char* ENEMY_DEATH1 = "Death01";
  static constexpr const char* ENEMY_DEATH2 = "Death02";
  static constexpr const char* ENEMY_ATTACK = "Attack01";
  static constexpr const char* ENEMY_GOTHIT = "Damage";
  static constexpr const char* ENEMY_RUSHINGSTART = "Rush01";
  static constexpr const char* ENEMY_RUSHING = "Rush02";
  static constexpr const char* ENEMY_RUSHINGEND = "Rush03";
  static constexpr const char* ENEMY_JUMPSTART = "JumpStart01";
  static constexpr const char* ENEMY_JUMPING = "JumpIdle01";
  static constexpr const char* ENEMY_JUMPGEND = "JumpEnd01";
  static constexpr const char* SHOTGUN_RELOAD = "Reload";
};

// Paths of bones in the models' hierarchy.
struct BoneName {
  // Each slash steps down to a named child. Adjacent literals are joined by the compiler, so the
  // slash ending the first piece is needed: without it "Bip01 R UpperArm" and "Bip01 R Forearm"
  // would run together into one name.
  static constexpr const char* RIGHT_HAND_PATH =
      "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
      "Bip01 R Forearm/Bip01 R Hand";
  // The hand's path plus one more child, "Weapon_Dummy"; renaming a bone above the hand means
  // editing both paths.
  static constexpr const char* WEAPON_PATH =
      "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 R Clavicle/Bip01 R UpperArm/"
      "Bip01 R Forearm/Bip01 R Hand/Weapon_Dummy";
  static constexpr const char* ENEMY_AIMED_PATH =
      "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 Head";
  // An alias, so a change to RIGHT_HAND_PATH reaches the enemies too.
  static constexpr const char* ENEMY_HAND = RIGHT_HAND_PATH;
  static constexpr const char* ENEMY_LEFTHAND =
      "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bip01 Neck/Bip01 L Clavicle/Bip01 L UpperArm/"
      "Bip01 L Forearm/Bip01 L Hand";
  static constexpr const char* ENEMY_BODY = "Bip01";
};

struct ConstData {
  static constexpr const char* ENEMY_NAME = "E_";
  static constexpr const char* FONT_NAME = "Arial12_Bold";
  static constexpr const char* FONT_NAME0 = "font0";
  static constexpr const char* FONT_NAME1 = "font1";
  static constexpr const char* FONT_NAME2 = "font2";
  static constexpr const char* FONT_NAME3 = "font3";
};

struct Constant {
  static constexpr float CAMERA_ZOOM_SPEED = 10;
  static constexpr float DEFLECTION_SPEED = 2;
  static constexpr float FLOORHEIGHT = 10000.1f;
  static constexpr float POWERBUFFTIME = 30;
  static constexpr float ITEM_HIGHPOINT = 1.2f;
  static constexpr float ITEM_LOWPOINT = 1;
  static constexpr float PLAYING_WALKINGSPEED_DISCOUNT_WHEN_SHOOTING = 0.8f;
  static constexpr float ANIMATION_ENDS_PERCENT = 1;
  static constexpr float SPARK_MIN_DISTANCE = 2;
  static constexpr float MAX_WAVE_TIME = 1800;  // seconds
  static constexpr float DOCTOR_HP_RECOVERY = 1;
  static constexpr int SELECTION_NUM = 3;  // battle-weapon slots
  static constexpr float MARINE_POWER_UP = 1.2f;
  // Multiplies health after the armour level has been counted in.
  static constexpr float SWAT_HP = 2;
  static constexpr float NERD_MORE_LOOT_RATE = 1.3f;
  // Applied after the weapon's drag is taken off: walk 6 and drag 1 give (6 - 1) * 1.3 = 6.5.
  static constexpr float COWBOY_SPEED_UP = 1.3f;
  static constexpr float RICHMAN_MONEY_MORE = 1.2f;
  static constexpr float ENEGY_ARMOR__DAMAGE_BOOST = 2;
  static constexpr float ENEGY_ARMOR_HP_BOOST = 3;
  // Applied to the bare walking speed, with no drag taken off: walk 6 gives 7.8 whatever the
  // weapon.
  static constexpr float ENEGY_ARMOR_SPEED_UP = 1.3f;
  // The value of the player's powerBuff while the buff lasts; 1 is the normal state.
  static constexpr float POWER_BUFF = 2;
  static constexpr int WOODBOX_LOOT = 300;
  // Fits a 32-bit int, but a float cannot hold it exactly and rounds it to 100000000, so keep cash
  // sums in integers.
  static constexpr int MAX_CASH = 99999999;
  static constexpr float R = 0.5f;
};

}  // namespace Dunmarsh
