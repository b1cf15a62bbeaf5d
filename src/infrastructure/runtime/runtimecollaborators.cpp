/*
 * Builds the shared slots on first use, so static initialisers can fill them in any order.
 */
#include "infrastructure/runtime/runtimecollaborators.h"

RuntimeCollaborators &RuntimeCollaborators::instance()
{
    static RuntimeCollaborators collaborators;
    return collaborators;
}
