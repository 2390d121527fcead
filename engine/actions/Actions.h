#pragma once
// Every timed action in one include: instants, property changes, composites, easing, progress
// bars and frame animation.
#include "engine/actions/Action.h"
#include "engine/actions/ActionComposites.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstants.h"
#include "engine/actions/ActionIntervals.h"
#include "engine/actions/ActionProgress.h"
#include "engine/actions/Animate.h"
