// legacydev as a module: the factory a host that loads it by path resolves.
#include "contract/plugin_kit/plugin_factory.h"
#include "legacydev/quorvin_old_dev.h"

KVR_DEFINE_PLUGIN_FACTORY(CQuorvinOldDev)
