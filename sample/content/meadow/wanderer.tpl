{
  "children": [
    { "name": "Cloak", "position": [0, 0.6, 0], "scale": [0.62, 0.6, 0.55],
      "MeshRenderer": { "sharedMesh": "Capsule", "sharedMaterials": ["cloak.mat"] } },
    { "name": "Head", "position": [0, 1.38, 0], "scale": 0.46,
      "MeshRenderer": { "sharedMesh": "Sphere", "sharedMaterials": ["skin.mat"] } },
    { "name": "Brim", "position": [0, 1.54, 0], "scale": [0.85, 0.015, 0.85],
      "MeshRenderer": { "sharedMesh": "Cylinder", "sharedMaterials": ["gold.mat"] } },
    { "name": "Crown", "position": [0, 1.56, 0], "scale": [0.42, 0.36, 0.42],
      "MeshRenderer": { "sharedMesh": "Sphere", "sharedMaterials": ["gold.mat"] } },
    { "name": "Staff", "position": [0.42, 0.8, 0.2], "scale": [0.05, 0.8, 0.05],
      "MeshRenderer": { "sharedMesh": "Cylinder", "sharedMaterials": ["bark.mat"] } }
  ]
}
