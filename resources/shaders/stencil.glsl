// Lets materials and property blocks drive the stencil test. It is off until they do.
@float _Stencil 0
@float _StencilComp 0
@float _StencilOp 0
@float _StencilReadMask 255
@float _StencilWriteMask 255
@stencil [_Stencil] [_StencilComp] [_StencilOp] [_StencilReadMask] [_StencilWriteMask]
