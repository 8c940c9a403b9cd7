/*
 * Publishes each newly awakened object as Bastio::NetworkGameplay, replacing the one before.
 */
#include "survival/manage/NetworkSyncObject.h"

#include "survival/manage/Bastio.h"

void NetworkSyncObject::Awake() { Bastio::NetworkGameplay = this; }
