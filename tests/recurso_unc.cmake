# Shares the folder LOCAL as \\servidor\recurso for Wine: ENLACE, the prefix's
# dosdevices/unc/servidor/recurso, becomes a link to it. LOCAL starts empty on every run.
file(REMOVE_RECURSE ${LOCAL})
file(MAKE_DIRECTORY ${LOCAL})
get_filename_component(servidor ${ENLACE} DIRECTORY)
file(MAKE_DIRECTORY ${servidor})
file(REMOVE ${ENLACE})
file(CREATE_LINK ${LOCAL} ${ENLACE} SYMBOLIC)
